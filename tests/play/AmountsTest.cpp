#include <regex>
#include <set>

#include "support/ShopperTest.h"

namespace Brindlecove::Testing {
namespace {

using enum InventoryKey;

/// Every amount that a screen shows is grouped or shortened to fit its place, so none reads as a run of five digits.
class AmountsTest : public ShopperTest {
protected:
    AmountsTest() {
        for (int key = 0; key <= static_cast<int>(CoinGuardian); ++key) profile.SetBalance(InventoryKey(key), 987'654);
        // Beating this many guardians raises the next one's reward past ten thousand scrolls.
        profile.PatchSave("GuardianPlayerData", {{"beatenCount", 1000}});
    }

    /// Notes each visible label that holds five digits in a row.
    void LookForRawAmounts(const std::string& screen) {
        static const std::regex raw(R"(\d{5,})");
        for (const auto& label : driver->Labels())
            if (std::regex_search(label.text, raw)) rawAmounts.insert(fmt::format("{}: '{}'", label.name, label.text));
        Inspect("amounts-" + screen);
    }

    /// Looks at the page at every turn of the wheel, from the top to the bottom.
    void LookForRawAmountsWhileScrolling(const std::string& screen, const std::string& view) {
        const auto controls = driver->Controls();
        const auto window = std::ranges::find(controls, view, &Tools::Driver::ControlInfo::name);
        ASSERT_NE(window, controls.end()) << view;
        driver->Move(window->rect.Center());
        for (int turn = 0; turn < 12; ++turn) {
            LookForRawAmounts(fmt::format("{}-{}", screen, turn));
            driver->Wheel(-1);
            driver->Wait(1);
        }
    }

    std::set<std::string> rawAmounts;
};

TEST_F(AmountsTest, EveryScreenGroupsOrShortensItsAmounts) {
    struct Visit {
        const char* screen;
        std::vector<const char*> taps;
        /// A page that scrolls, to be looked at all the way down.
        const char* scrolls = nullptr;
    };
    const Visit visits[] = {
        {"battle", {"Tab.Battle"}},
        {"map", {"Tab.Battle", "Battle.Map"}},
        {"run", {"Tab.Battle", "Battle.Start"}},
        {"hero", {"Tab.Hero"}},
        {"hero-slot", {"Tab.Hero", "Hero.Rod"}},
        {"buddies", {"Tab.Buddy"}},
        {"buddy-packs", {"Tab.Buddy", "Buddy.Packs"}},
        {"deck", {"Tab.Buddy", "Buddy.Deck"}},
        {"guardian", {"Tab.Boss"}},
        {"guardian-setup", {"Tab.Boss", "Guardian.Choose"}},
        {"specials", {"Tab.Shop", "Shop.Specials"}, "Shop.Pages"},
        {"bundle", {"Tab.Shop", "Shop.Specials", "Specials.Bundle"}},
        {"packs", {"Tab.Shop", "Shop.Packs"}, "Shop.Pages"},
        {"gems", {"Tab.Shop", "Shop.Gems"}, "Shop.Pages"},
        {"ads-token", {"Tab.Shop", "Shop.Gems", "Gems.Daily", "Reward.Close", "Gems.Daily"}},
        {"settings", {"Tab.Battle", "Settings.Open"}},
    };
    for (const Visit& visit : visits) {
        Launch();
        for (const char* control : visit.taps) Tap(control, 1);
        if (visit.scrolls)
            LookForRawAmountsWhileScrolling(visit.screen, visit.scrolls);
        else
            LookForRawAmounts(visit.screen);
    }
    EXPECT_THAT(rawAmounts, testing::IsEmpty());
}

}  // namespace
}  // namespace Brindlecove::Testing
