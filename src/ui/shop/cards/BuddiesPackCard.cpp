/*
 * Shows a pack of scrolls and seals and sells it for gems. SetupBuddiesPack must come first, as
 * the purchase reads its price and contents from `pack`.
 */
#include "ui/shop/cards/BuddiesPackCard.h"

#include "managers/AnalyticsManager.h"
#include "managers/AudioManager.h"
#include "managers/CurrencyManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

using namespace Managers;

void BuddiesPackCard::SetupBuddiesPack(const Data::BuddyBundleConfigSO& data) {
    pack = &data;
    bundleIcon->SetSprite(data.bundleIcon);
    bundleBackground->SetSprite(data.bundleBackground);
    bundleNameTxt->SetText(data.displayName);
    bundlePriceTxt->SetText(AmountText(data.gemPrice));
    scrollCountTxt->SetText(AmountText(data.scrollReward.amountGiven));
    sealCountTxt->SetText(AmountText(data.totalSeals));
}

void BuddiesPackCard::PurchaseBuddiesPack() {
    // Lives until BuyBuddiesPack has returned, so the gems spent and the goods granted belong to
    // one save.
    const Persistence::SaveUnit purchase;
    if (CurrencyManager::Instance().SpendCurrency(InventoryKey::Gems, pack->gemPrice, purchase))
        return BuyBuddiesPack();
    AudioManager::Instance().PlaySFX(AudioKey::ConfirmNegative);
}

void BuddiesPackCard::BuyBuddiesPack() {
    AudioManager::Instance().PlaySFX(AudioKey::MegaBundlePurchased);
    Goods goods{{InventoryKey::Scroll, pack->scrollReward.amountGiven}};
    // Each seal is a draw of its own and kinds may repeat: a pack of 3 adds three entries of 1,
    // perhaps two of them alike.
    for (int i = 0; i < pack->totalSeals; ++i) goods.emplace_back(Random::Pick(pack->possibleSealTypes), 1);
    Grant(goods);
    buddyPopup->Hide();
    AnalyticsManager::Instance().LogShopBuyItem(pack->displayName, pack->gemPrice);
}

}  // namespace Brindlecove::UI
