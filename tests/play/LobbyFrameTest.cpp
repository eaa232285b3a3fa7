/*
 * Checks the frame around the lobby's pages: the tab bar, the counters in the header and the
 * reward popup with its flying icons. Some steps go through taps and others call the bar, the
 * currency manager or the popup directly, to reach states that a tap cannot bring about. The
 * layout is measured from the driver's list of controls, which is taken anew for each window size.
 */
#include "managers/CurrencyManager.h"
#include "support/GameTest.h"
#include "ui/footer/NavBarManager.h"
#include "ui/rewards/FlyingCurrency.h"
#include "ui/rewards/ShopRewardPopUp.h"

namespace Brindlecove::Testing {
namespace {

using enum InventoryKey;
using testing::ElementsAre;
using testing::IsEmpty;

class LobbyFrameTest : public GameTest {
protected:
    // Searches among all objects, because the popup is inactive while it is hidden.
    static UI::ShopRewardPopUp& Popup() { return *World::Get().Find<UI::ShopRewardPopUp>(Among::All); }
    static std::size_t IconsInFlight() {
        return UI::FlyingCurrency::Instance->uiCanvas->GetAllBelow<Image>(Among::Active).size();
    }
};

TEST_F(LobbyFrameTest, TabsAnnounceOnlyChangesAndBringTheirOwnCounters) {
    profile.SetBalance(Gems, 1250);
    profile.SetBalance(BossKey, 2'000'000'000);
    Launch();
    auto& bar = *World::Get().Find<UI::NavBarManager>();
    std::vector<MenuTab> heard;
    // Subscribed after the launch, so the first selection at the start is not heard. The tap on
    // Battle, the tab already open, must then add nothing to the list.
    bar.OnTabSelected.Subscribe(bar, [&](MenuTab tab) { heard.push_back(tab); });

    Tap("Tab.Battle");
    EXPECT_THAT(Texts("Header.Gems"), ElementsAre("1 250"));
    EXPECT_THAT(Texts("Header.BossKey"), IsEmpty());
    Managers::CurrencyManager::Instance().AddCurrency(Gems, 5);
    EXPECT_THAT(Texts("Header.Gems"), ElementsAre("1 255"));

    Tap("Tab.Boss");
    EXPECT_THAT(Texts("Header.BossKey"), ElementsAre("2B"));
    EXPECT_NEAR(bar.GetRectButton(MenuTab::Boss)->Size().x, 1.2f * bar.GetRectButton(MenuTab::Shop)->Size().x, 0.1f);

    bar.SetEnableSpecificTab(MenuTab::Hero, false);
    EXPECT_FALSE(IsReachable("Tab.Hero"));
    Inspect("frame-locked-tab");
    // The lock stops touches, not code: selecting the locked tab from here still works and is
    // announced like any other change.
    bar.SelectTab(MenuTab::Hero, false);
    EXPECT_THAT(heard, ElementsAre(MenuTab::Boss, MenuTab::Hero));
}

TEST_F(LobbyFrameTest, TheTabsAndTheCardsSpanEveryShapeOfScreen) {
    for (const glm::ivec2 window : {glm::ivec2{540, 1170}, {540, 960}, {768, 1024}}) {
        options.window = window;
        Launch();
        Inspect(fmt::format("frame-{}x{}", window.x, window.y));
        const auto controls = driver->Controls();
        const auto rectOf = [&](const std::string& name) {
            return std::ranges::find(controls, name, &Tools::Driver::ControlInfo::name)->rect;
        };
        const auto width = static_cast<float>(window.x);
        // Each tab must begin where the one before it ended, to within a pixel. Starting at 0 and
        // ending at the window's width, this rules out gaps, overlaps and a short bar.
        float reached = 0;
        for (const char* tab : {"Tab.Shop", "Tab.Hero", "Tab.Battle", "Tab.Buddy", "Tab.Boss"}) {
            EXPECT_NEAR(rectOf(tab).min.x, reached, 1) << tab << " at " << window.x << "x" << window.y;
            reached = rectOf(tab).max.x;
        }
        EXPECT_NEAR(reached, width, 1);
        // The outer cards must reach into the outermost twentieth at both sides: on a window 540
        // wide, left of 27 and right of 513.
        EXPECT_LT(rectOf("Card0.Add").min.x, 0.05f * width);
        EXPECT_GT(rectOf("Card2.Add").max.x, 0.95f * width);
    }
}

TEST_F(LobbyFrameTest, ARewardShowsWhatWasGrantedAndItsIconsFlyWithoutBlockingTouch) {
    Launch();
    // An amount of 0 must not appear, so of the two seals only the one with 2 gives a text.
    Popup().Show({{Gems, 1000}, {Scroll, 10}, {SealJoy, 0}, {SealPeace, 2}}, {}, "chest/closed-2");
    driver->Until("Reward.Close");
    Inspect("reward-chest");
    EXPECT_THAT(Texts("Reward.Seal"), ElementsAre("2"));
    Tap("Reward.Close", 0.8f);
    // Amounts of 1000, 10 and 2 make 22 icons together, so a large amount does not send one icon
    // per unit.
    EXPECT_EQ(IconsInFlight(), 22u);
    Inspect("reward-flight");
    Tap("Tab.Hero", 2);
    EXPECT_EQ(IconsInFlight(), 0u);
}

TEST_F(LobbyFrameTest, EquipmentTakesASecondPageAndANewGrantStartsOver) {
    Launch();
    UI::ShopRewardPopUp::Currencies everything;
    for (const InventoryKey key : kEnumValues<InventoryKey>) everything[key] = 12345;
    Popup().Show(everything, {{{SlotType::Rod, Rarity::Epic}, {SlotType::Crown, Rarity::Mythical}}});
    driver->Until("Reward.Close");
    Inspect("reward-everything");
    Tap("Reward.Close");
    // The first close only turns to the page with the equipment, which has to be waited for and
    // closed in its turn.
    driver->Until("Reward.Close");
    Inspect("reward-equipment");
    EXPECT_THAT(Texts("Reward.Crown"), ElementsAre("1"));

    // Shown on the popup that has just stood on its second page: it must begin with the currencies
    // again, and a single close must end it.
    Popup().Show({{Energy, 5}});
    driver->Until("Reward.Close");
    EXPECT_THAT(Texts("Reward.Energy"), ElementsAre("5"));
    Tap("Reward.Close");
    EXPECT_TRUE(IsReachable("Tab.Shop"));
}

}  // namespace
}  // namespace Brindlecove::Testing
