/*
 * Supplies what each menu badge adds to `NoticeBadge`: which events to listen to, and whether the
 * dot is due. The base calls `Watch` once the map scene is in, then asks `IsDue` at once and after
 * each watched event, provided the tutorial has got far enough. A condition that depends on
 * something unwatched would therefore go stale.
 */
#include "ui/notices/MenuNotices.h"

#include "gameplay/run/GameManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/HeroManager.h"
#include "ui/buddy/Roster.h"
#include "ui/common/UpgradePrice.h"
#include "ui/shop/cards/DailyFreeGemButton.h"

namespace Brindlecove::UI {

using namespace Managers;
using enum InventoryKey;

void HeroMenuNoticeController::Watch() {
    // Changes in other currencies are ignored, so one that an upgrade price draws on has to be in
    // this list.
    WatchCurrencies({Gems, WhiteJade, RodDesign, GourdDesign, CrownDesign, BodyDesign});
    // An upgrade is paid for before the level rises, and with the level its next price.
    HeroManager::Instance().OnSlotChanged.Listen(*this, &NoticeBadge::Recalc);
    HeroManager::Instance().OnPouchLevelChanged.Listen(*this, &NoticeBadge::Recalc);
}

bool HeroMenuNoticeController::IsDue() const {
    const Data::HeroData& hero = HeroManager::Instance().Data();
    const auto canUpgrade = [&](SlotType slot) {
        return UpgradePrice::OfSlot(slot, hero.Slot(slot).Level).IsAffordable();
    };
    return UpgradePrice::OfPouch(hero.PouchLevel).IsAffordable() ||
           std::ranges::any_of(kEnumValues<SlotType>, canUpgrade);
}

void BuddyMenuNoticeController::Watch() {
    WatchCurrencies({Gems, Scroll, SealFortitude, SealJoy, SealCreativity, SealPeace});
    BuddyManager::Instance().OnLevelChanged.Listen(*this, &NoticeBadge::Recalc);
    BuddyManager::Instance().OnBuddyLeveledUp.Listen(*this, &NoticeBadge::Recalc);
    if (auto* battle = Gameplay::GameManager::Current()) battle->OnBuddyUnlocked.Listen(*this, &NoticeBadge::Recalc);
}

bool BuddyMenuNoticeController::IsDue() const {
    // `None` is ruled out before `CanLevelUp` is asked.
    const auto canLevelUp = [](BuddyId buddy) { return buddy != BuddyId::None && CanLevelUp(buddy); };
    return std::ranges::any_of(kEnumValues<BuddyId>, canLevelUp);
}

bool GuardianMenuNoticeController::IsDue() const { return CurrencyManager::Instance().GetBalance(BossKey) >= 1; }

void ShopMenuNoticeController::Watch() {
    // Searches inactive objects as well, since the shop may be closed. If nothing is found, the
    // dot stays off.
    dailyFreeGemButton = World::Get().Find<DailyFreeGemButton>(Among::All);
    if (dailyFreeGemButton) dailyFreeGemButton->AvailabilityChanged.Listen(*this, &NoticeBadge::Recalc);
}

bool ShopMenuNoticeController::IsDue() const { return dailyFreeGemButton && dailyFreeGemButton->claim->IsAvailable(); }

}  // namespace Brindlecove::UI
