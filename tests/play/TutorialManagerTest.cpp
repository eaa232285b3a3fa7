#include "tutorial/TutorialManager.h"

#include "support/GameTest.h"
#include "tutorial/TutorialPhase.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::Testing {
namespace {

using testing::ElementsAre;
using Tutorial::TutorialManager;

class TutorialManagerTest : public GameTest {
protected:
    static TutorialManager& Manager() { return *World::Get().Find<TutorialManager>(); }

    std::string OpenTabs() const {
        std::string open;
        for (const auto& control : driver->Controls())
            if (control.name.starts_with("Tab.") && control.enabled) open += control.name.substr(3);
        return open;
    }
};

TEST_F(TutorialManagerTest, TheCounterDecidesWhichTabsAreOpen) {
    const std::pair<int, const char*> cases[] = {
        {4, ".Battle"},
        {5, ".Hero.Battle"},
        {7, ".Hero.Battle.Buddy"},
        {10, ".Shop.Hero.Battle.Buddy"},
        {11, ".Shop.Hero.Battle.Buddy.Boss"},
        {16, ".Shop.Hero.Battle.Buddy.Boss"},
        {99, ".Shop.Hero.Battle.Buddy.Boss"},
    };
    Launch();
    for (const auto& [counter, open] : cases) {
        Platform::Services::Get().preferences.SetInt(TutorialManager::kPhaseTypeKey, counter);
        Manager().LoadPhaseType();
        EXPECT_EQ(OpenTabs(), open) << counter;
    }
}

TEST_F(TutorialManagerTest, AProfileThatHasWonAStageIsPastTheTutorialOnANewDevice) {
    profile.SetPreference("TutorialPhaseType", 0);
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", 3}, {"LevelChiUpgrade", 2}});
    Launch();
    EXPECT_EQ(Manager().currentPhaseType, Tutorial::kPastTutorial);
    EXPECT_TRUE(IsReachable("Tab.Boss"));
    EXPECT_EQ(profile.Save("BuddyGameplayData")["LevelChiUpgrade"], 2);
}

TEST_F(TutorialManagerTest, APhaseIsTappedThroughAndAdvancesTheCounterOnce) {
    profile.SetPreference("TutorialPhaseType", 11);
    Launch();
    TutorialManager& manager = Manager();
    std::vector<std::string> seen;
    auto& phase = manager.Object().Add<Tutorial::TutorialPhase>();
    phase.phaseType = TutorialPhaseType::NewGuardianMode;
    phase.tutorialContents = {
        {5,
         [&] {
             manager.SetPanelEnable(true);
             manager.SetButtonPos(World::Get().Find<UI::NavBarManager>()->GetRectButton(MenuTab::Hero));
             manager.SetPointerDown();
         },
         [&] { seen.emplace_back("late"); }},
        {0, [&] { manager.SetButtonPos(&manager.Object().AddChild("Next")); }, [&] { seen.emplace_back("second"); }},
    };
    phase.finishPhaseContent.ActiveEvent = [&] { seen.emplace_back("finish"); };

    manager.ShowTutorial(phase);
    driver->Wait(0.3f);
    Inspect("tutorial-step");
    EXPECT_FALSE(IsReachable("Battle.Start"));
    const Vec2 farCorner{options.window.x / 2, 5};
    driver->Tap(farCorner);
    EXPECT_TRUE(seen.empty());

    Tap("Tutorial.Tap");
    manager.ShowTutorial(phase);
    driver->Tap(farCorner);
    manager.ButtonTutorialClicked();
    driver->Wait(5);

    EXPECT_THAT(seen, ElementsAre("second", "finish", "late"));
    EXPECT_EQ(profile.Preference("TutorialPhaseType"), 12);
    EXPECT_EQ(profile.Preference("IsDestroySpawnPointFirstTime"), 0);
    const nlohmann::json named{{"tutorial_phase", "NewGuardianMode"}};
    EXPECT_THAT(profile.Events("start_tutorial_screen"), ElementsAre(named));
    EXPECT_THAT(profile.Events("end_tutorial_screen"), ElementsAre(named));
    EXPECT_TRUE(IsReachable("Battle.Start"));
}

}  // namespace
}  // namespace Brindlecove::Testing
