/*
 * Fills the card with one tier, or hides its group while the offer rests, and carries a sale
 * through to the reward. UpdateBundleData must have set `bundle` before a purchase, since the
 * price, the store code and the goods are all read from it. A sale runs from Purchase through the
 * store's callback to PurchaseSuccess, which gives the goods and then saves the next tier.
 */
#include "ui/shop/bundles/MegaBundleCard.h"

#include "data/Lookup.h"
#include "managers/AudioManager.h"
#include "ui/common/LobbyText.h"
#include "ui/common/Motions.h"
#include "ui/rewards/ShopRewardPopUp.h"

namespace Brindlecove::UI {
namespace {

constexpr std::string_view kLastPurchaseKey = "MegaBundleLastPurchase";
constexpr int kLastTier = 5, kRestDays = 90;

}  // namespace

void MegaBundleCard::UpdateBundleData(const Data::MegaBundleConfigSO& bundleData) {
    const auto lastPurchase = StoredPastTime(kLastPurchaseKey);
    // A rest returns before `bundle` is set, so a fresh card that is resting still holds null
    // there.
    const bool resting = lastPurchase && Now() < *lastPurchase + kRestDays * kDay;
    groupObject->SetActive(!resting);
    if (resting) return;
    ForgetTime(kLastPurchaseKey);

    bundle = &bundleData;
    bundlePanel->SetSprite(bundle->backgroundPack);
    bundleIcon->SetSprite(bundle->bundleIcon);
    bundleName->SetText(bundle->displayName);
    bundleTier->SetText(fmt::format("Tier {}", bundle->tier));
    price->SetText(PriceText(bundle->price));
    // CountOf reads `bundle`, so it has to be set before this loop.
    for (const auto& [key, label] : countTexts) label->SetText(AmountText(CountOf(key)));
}

void MegaBundleCard::Purchase() {
    AskStore({fmt::format("mega_bundle_{}", bundle->tier), bundle->displayName, PriceText(bundle->price)},
             [this] { PurchaseSuccess(); });
}

void MegaBundleCard::PurchaseSuccess() {
    buyButton->interactable = false;
    purchasedPanel->SetActive(true);
    GrowIn(*purchasedPanel, 0.25f);
    GiveCurrencies();
    Managers::AudioManager::Instance().PlaySFX(AudioKey::MegaBundlePurchased);

    const bool wasLast = bundle->tier >= kLastTier;
    // Tier 3 is followed by 4 with no rest, while tier 5 goes back to 1 and starts one. `bundle`
    // is left alone, so the card goes on showing the tier just sold.
    Prefs().SetInt(kTierKey, wasLast ? 1 : bundle->tier + 1);
    if (wasLast) StoreTime(kLastPurchaseKey, Now());
    Prefs().Save();
}

void MegaBundleCard::GiveCurrencies() {
    Credit(Contents());
    ShowReward();
}

void MegaBundleCard::ShowReward() {
    const Goods goods = Contents();
    RewardPopUp().Show({goods.begin(), goods.end()});
}

ShopOffer::Goods MegaBundleCard::Contents() const {
    Goods goods;
    for (const InventoryKey key : kCurrencies) goods.emplace_back(key, CountOf(key));
    return goods;
}

int MegaBundleCard::CountOf(InventoryKey key) const {
    // A currency that the tier does not list counts as 0, and so still has its entry in Contents.
    const auto* given = Data::FindBy(bundle->currenciesOffered, &Data::CurrencyGiven::typeGiven, key);
    return given ? given->amountGiven : 0;
}

}  // namespace Brindlecove::UI
