/*
 * Runs a series of timed equipment offers, one tier at a time, and the card that sells them.
 * RecordTime works out from the stored tier, end and purchase dates what is on offer, and has to
 * run before the card can open. While the card is open, OnFrame renews the countdown and closes it
 * when the offer is gone. A confirmed purchase gives the rewards, stores its date and ends the
 * offer, and that date later lets RecordTime start the next tier.
 */
#include "ui/shop/bundles/EquipmentBundleCard.h"

#include "data/Config.h"
#include "managers/HeroManager.h"
#include "ui/common/LobbyText.h"
#include "ui/common/Motions.h"
#include "ui/rewards/ShopRewardPopUp.h"

namespace Brindlecove::UI {
namespace {

constexpr std::string_view kTierKey = "EquipmentBundleTier", kValidDateKey = "EquipBundleValidDate";
constexpr int kDaysBetweenTiers = 3;

// For tier 2 the key is EquipTier2Purchased. Its presence marks the tier as bought, and its value
// is the time of purchase.
std::string PurchasedKey(int tier) { return fmt::format("EquipTier{}Purchased", tier); }

const std::vector<Data::EquipmentBundleConfigSO>& Tiers() { return Data::Config::Get().equipmentBundles; }

std::string Caption(const Data::EquipmentBundleConfigSO::EquipmentGiven& item) {
    // Both tables are read by enum index, so their order must follow Rarity and SlotType, and a
    // new value in either enum needs an entry here.
    static constexpr std::array kRarityColors{"#FFFFFF", "#C1F241", "#39B0FB", "#D06FF7", "#FFFFFF"};
    static constexpr std::array kSlotWords{"WEAPON", "SKILL", "CROWN", "ARMOR"};
    return fmt::format("<color={}>{}</color> {}", kRarityColors[EnumIndex(item.itemRarity)], EnumName(item.itemRarity),
                       kSlotWords[EnumIndex(item.itemType)]);
}

}  // namespace

void EquipmentBundleCard::OnFrame() {
    if (isOpen) ShowValidTime();
}

void EquipmentBundleCard::RecordTime() {
    // Cleared first, so that each early return below leaves nothing on offer.
    offer = nullptr;
    const int tier = std::max(Prefs().GetInt(kTierKey, 1), 1);
    if (tier > std::ssize(Tiers())) return;

    const auto end = StoredTime(kValidDateKey);
    // This comes before the purchase check: an end that has passed leaves nothing on offer,
    // whether the tier was bought or not. An absent or unreadable end goes on to the checks below.
    if (end && *end < Now()) return;
    if (Prefs().HasKey(PurchasedKey(tier))) {
        // A date of purchase that cannot be read counts as long ago.
        const bool rested = Now() >= StoredPastTime(PurchasedKey(tier)).value_or(0) + kDaysBetweenTiers * kDay;
        // A tier bought at second 1,000,000 gives way to the next from 1,259,200 on, three days of
        // 86,400 seconds later. After the last tier nothing follows.
        if (rested && tier < std::ssize(Tiers())) StartTier(tier + 1);
    } else if (end) {
        offer = &Tiers()[tier - 1];
        // No offer lasts longer than its tier's days. One that ends beyond them was begun with the clock far ahead, or
        // the clock has gone back since: it is shown as if it began now, and its stored end waits for the clock.
        validDateInUnix = std::min(*end, Now() + offer->offerDayDuration * kDay);
    } else {
        // The tier is neither bought nor dated, or its end could not be read, so it gets its full
        // time from now.
        StartTier(tier);
    }
}

// `tier` must lie between 1 and the number of tiers. The offer points into the config's own list
// and is valid only as long as that list stays in place.
void EquipmentBundleCard::StartTier(int tier) {
    offer = &Tiers()[tier - 1];
    validDateInUnix = Now() + offer->offerDayDuration * kDay;
    // Set before StoreTime, whose save then writes the tier out together with its end.
    Prefs().SetInt(kTierKey, tier);
    StoreTime(kValidDateKey, validDateInUnix);
}

std::string EquipmentBundleCard::TimeLeftText() const {
    // With 93,784 seconds left the text is "01d 02h"; with 7,384 it is "02h : 03m : 04s". Exactly
    // one day still reads "01d 00h", and 0 is already "Expired".
    const std::int64_t left = validDateInUnix - Now();
    if (left <= 0) return "Expired";
    if (left >= kDay) return fmt::format("{:02}d {:02}h", left / kDay, left % kDay / 3600);
    return fmt::format("{:02}h : {:02}m : {:02}s", left / 3600, left / 60 % 60, left % 60);
}

void EquipmentBundleCard::ShowValidTime() {
    timerText->SetText(TimeLeftText());
    if (!Offer()) CloseEquipmentCard();
}

void EquipmentBundleCard::ShowEquipmentCard() {
    if (isOpen || !Offer()) return;
    isOpen = true;
    // The card is laid out again only if the offer is another than the one it was last filled
    // with.
    if (bundleData != offer) {
        Log::Info("{}: {}", kTierKey, offer->tier);
        SetupEquipmentData(*offer);
    }
    overlayParent->SetActive(true);
    ToggleAnimation(true);

    KillTweens();
    const Tween opening = Tween::Sequence(*this).Then(GrowIn(*bundleParent, 0.25f));
    opening.Then(GrowIn(bundleIcon->Object(), 0.25f).With(Ease::OutBack));
    for (const auto& panel : labelPanels) opening.Then(GrowIn(*panel, 0.15f).With(Ease::OutBack));

    // The close button stays away for 3.25 seconds. Expiry and a purchase can still close the card
    // in that time, as they call CloseEquipmentCard themselves.
    closeButton->SetActive(false);
    Tween::DelayedCall(*this, 0.25f + 3, [this] {
        closeButton->SetActive(true);
        GrowIn(*closeButton, 0.25f).With(Ease::OutBack);
    });
}

void EquipmentBundleCard::CloseEquipmentCard() {
    // A second call does nothing. The flag falls at once, which stops the countdown, while the
    // overlay stays until the card has shrunk.
    if (!std::exchange(isOpen, false)) return;
    // This also drops the delayed call that would bring the close button back.
    KillTweens();
    Tween::Scale(*bundleParent, 0, 0.25f).With(Ease::InQuad).OnComplete([this] {
        overlayParent->SetActive(false);
        ToggleAnimation(false);
    });
}

void EquipmentBundleCard::ToggleAnimation(bool on) {
    // Both are put back to their start even when switching on, since a sway begun halfway would
    // swing between the wrong ends.
    glowBg->KillTweens();
    glowBg->SetAlpha(0);
    monster1->KillTweens();
    monster1->SetLocalPosition({monster1->LocalPosition().x, monsterYOrigin});
    if (!on) return;
    // Each swing takes two seconds one way: the glow between 0 and 0.6, the monster between its
    // origin and a height 15 less.
    for (const Tween& sway : {Tween::Fade(*glowBg, 0.6f, 2), Tween::MoveLocalY(*monster1, monsterYOrigin - 15, 2)})
        sway.With(Ease::Linear).Loops(Tween::kForever, Loop::Yoyo);
}

void EquipmentBundleCard::SetupEquipmentData(const Data::EquipmentBundleConfigSO& data) {
    // Kept apart from `offer`, because BuyBundle still needs it if RecordTime has cleared the
    // offer while the store was being asked.
    bundleData = &data;
    packNameImage->SetSprite(data.titleNameIcon);
    packRibbon->SetSprite(data.titleFrame);
    packBackground->SetSprite(data.bundleBackground);
    timerBackground->SetSprite(data.timerFrame);
    bundleIcon->SetSprite(data.bundleIcon);
    nameText->SetText(data.displayName);
    tierText->SetText(fmt::format("TIER {}", data.tier));
    priceText->SetText(PriceText(data.price));
    gemsCountTxt->SetText(AmountText(data.gemsReward.amountGiven));
    designCountTxt->SetText(AmountText(data.designAmount));
    whiteJCountTxt->SetText(AmountText(data.whiteJadeReward.amountGiven));

    for (const auto& item : data.equipmentOffered) {
        // Compared by address: the first item goes to the first label and any other to the second,
        // so the card has room for two.
        Label& label = &item == &data.equipmentOffered.front() ? *equipmentType1Txt : *equipmentType2Txt;
        label.SetText(Caption(item));
        // The plate is the label's parent; x and y place it, and z turns it.
        SceneObject& plate = *label.Object().Parent();
        plate.SetLocalPosition({item.labelPositionRotation.x, item.labelPositionRotation.y});
        plate.SetAngle(item.labelPositionRotation.z);
    }
}

void EquipmentBundleCard::Purchase() {
    if (!Offer()) return;
    AskStore({fmt::format("equipment_bundle_{}", offer->tier), offer->displayName, PriceText(offer->price)},
             [this] { BuyBundle(); });
}

void EquipmentBundleCard::BuyBundle() {
    GiveRewards();
    // From here on RecordTime takes the tier as bought and waits out the days between tiers. The
    // stored tier number stays until StartTier moves it on.
    StoreTime(PurchasedKey(bundleData->tier), Now());
    offer = nullptr;
    CloseEquipmentCard();
}

void EquipmentBundleCard::GiveRewards() {
    const auto currency = Credit({{InventoryKey::Gems, bundleData->gemsReward.amountGiven},
                                  {InventoryKey::WhiteJade, bundleData->whiteJadeReward.amountGiven},
                                  {InventoryKey::Scroll, bundleData->designAmount}});
    std::map<SlotType, Rarity> equipment;
    for (const auto& item : bundleData->equipmentOffered) {
        Managers::HeroManager::Instance().AddItem(Data::HeroItem::Of(item.itemType, item.itemRarity));
        // The map has one place per slot, so the popup shows each piece only if the bundle's
        // pieces are for different slots.
        equipment[item.itemType] = item.itemRarity;
    }
    RewardPopUp().Show(currency, equipment);
}

}  // namespace Brindlecove::UI
