/*
 * Checks the dots that mark a tab when something behind it can be paid for or collected. Balances
 * are changed while the game runs, and IsMarked looks at the dot after each change, so the dots
 * must follow at once and not only on a new start. Gems, slots, pouch, buddies, keys and the phase
 * of the tutorial are covered as causes.
 */
#include "engine/ui/Button.h"
#include "managers/HeroManager.h"
#include "support/ShopperTest.h"
#include "ui/common/UpgradePrice.h"

namespace Brindlecove::Testing {
namespace {

using enum InventoryKey;
using UI::UpgradePrice;

class NoticesTest : public ShopperTest {
protected:
    static bool IsMarked(const std::string& tab) {
        for (const auto& button : World::Get().FindAll<Button>(Among::All))
            if (button->Object().name == tab) return button->Object().FindChild(tab + "Notice")->IsActive();
        // An unknown name throws instead of answering false, so a mistyped tab cannot pass a check
        // that no dot shows.
        throw std::runtime_error("There is no " + tab);
    }

    static void SetBalance(InventoryKey key, int amount) {
        // Adds the signed difference through the running manager, so going from 5 to 3 adds -2.
        Managers::CurrencyManager::Instance().AddCurrency(key, amount - Balance(key));
    }
};

TEST_F(NoticesTest, ADotShowsExactlyWhileAllOfAPriceIsCovered) {
    Launch();
    Inspect("notices");
    EXPECT_TRUE(IsMarked("Tab.Boss")) << "A new profile holds keys";

    const Data::HeroData& hero = Managers::HeroManager::Instance().Data();
    const std::pair<std::string, UpgradePrice> causes[]{
        {"Tab.Boss", {{{BossKey, 1}}}},
        {"Tab.Hero", UpgradePrice::OfPouch(hero.PouchLevel)},
        {"Tab.Hero", UpgradePrice::OfSlot(SlotType::Crown, hero.Slot(SlotType::Crown).Level)},
        {"Tab.Buddy", UpgradePrice::OfBuddy(BuddyId::Pig, 1)}};
    for (const auto& [tab, price] : causes) {
        // Several prices can light the same tab. Emptying every balance first leaves the listed
        // price as the sole cause.
        for (const InventoryKey key : kEnumValues<InventoryKey>) SetBalance(key, 0);
        for (const auto& part : price.parts) SetBalance(part.currency, part.amount);
        for (const auto& part : price.parts) {
            SCOPED_TRACE(tab + " " + EnumName(part.currency));
            EXPECT_TRUE(IsMarked(tab));
            // One unit short in a single currency, with the other parts still covered, must put
            // the dot out. The balance is restored afterwards, so that the next part is tested
            // alone.
            SetBalance(part.currency, part.amount - 1);
            EXPECT_FALSE(IsMarked(tab));
            SetBalance(part.currency, part.amount);
        }
    }

    SetBalance(Gems, UpgradePrice::OfPouch(hero.PouchLevel).parts[0].amount);
    // No balance changes here: the dot has to go out because of the new level alone.
    Managers::HeroManager::Instance().SetPouchLevel(hero.PouchLevel + 20);
    EXPECT_FALSE(IsMarked("Tab.Hero")) << "The price has risen with the level";
}

TEST_F(NoticesTest, TheShopsDotsFollowTheDailyGems) {
    LaunchAt("Gems");
    Tap("Gems.Daily");
    TakeReward();
    // The first gift needs no ad, the next two do. The dots stay while a gift is left, and go out
    // after the third.
    for (int ads = 0; ads < 2; ++ads) {
        EXPECT_TRUE(IsMarked("Tab.Shop") && IsMarked("Shop.Gems"));
        Tap("Gems.Daily");
        WatchAd();
        TakeReward();
    }
    EXPECT_FALSE(IsMarked("Tab.Shop") || IsMarked("Shop.Gems"));
}

TEST_F(NoticesTest, NoDotShowsOnATabThatTheTutorialHasNotOpened) {
    profile.SetPreference("TutorialPhaseType", 0);
    // Plenty of everything, so the lock of the tutorial is what keeps the dots away, not an empty
    // purse.
    for (const InventoryKey key : kEnumValues<InventoryKey>) profile.SetBalance(key, 1000);
    Launch();
    for (const char* tab : {"Tab.Shop", "Tab.Hero", "Tab.Buddy", "Tab.Boss"}) EXPECT_FALSE(IsMarked(tab)) << tab;
}

}  // namespace
}  // namespace Brindlecove::Testing
