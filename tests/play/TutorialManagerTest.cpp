/*
 * Runs the game on a prepared profile and drives the tutorial's manager and phases directly,
 * without playing the fights that come between them. What start-up has to read is written to the
 * profile before `Launch`; after that the tests call the manager, a phase or the run's own start.
 * The results are read back from outside: open tabs, balances, preferences, events and the log.
 * The phase the player has reached is the state that ties these together, since it decides what is
 * open and which check may pass.
 */
#include "tutorial/TutorialManager.h"

#include "gameplay/run/GameManager.h"
#include "managers/CurrencyManager.h"
#include "support/GameTest.h"
#include "tutorial/TutorialPhase.h"

namespace Brindlecove::Testing {
namespace {

using testing::ElementsAre;
using Tutorial::TutorialManager;

class TutorialManagerTest : public GameTest {
protected:
    // Looked up in the current world at each call and dereferenced at once, so the game has to be
    // launched first.
    static TutorialManager& Manager() { return *World::Get().Find<TutorialManager>(); }

    // Joins the enabled tabs in the order in which the driver lists them. Dropping three
    // characters leaves the dot as a separator, so "Tab.Hero" and "Tab.Battle" give
    // ".Hero.Battle".
    std::string OpenTabs() const {
        std::string open;
        for (const auto& control : driver->Controls())
            if (control.name.starts_with("Tab.") && control.enabled) open += control.name.substr(3);
        return open;
    }
};

TEST_F(TutorialManagerTest, TheCounterDecidesWhichTabsAreOpen) {
    // The names stand in the driver's order, not in the order of opening: Shop opens at 10 but
    // comes first. Between 11 and 99 nothing more opens, so a counter beyond the last phase must
    // still leave the five tabs open.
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
        // The counter is changed under the running game, so the manager has to load it again
        // before the tabs can follow. One launch serves all cases.
        Platform::Services::Get().preferences.SetInt(TutorialManager::kPhaseTypeKey, counter);
        Manager().LoadPhaseType();
        EXPECT_EQ(OpenTabs(), open) << counter;
    }
}

TEST_F(TutorialManagerTest, AProfileThatHasWonAStageIsPastTheTutorialOnANewDevice) {
    profile.SetPreference("TutorialPhaseType", 0);
    // The counter says that nothing has been learnt while the save says that stages were won, and
    // the save must prevail. The upgrade level is there to show that moving the player past the
    // tutorial leaves the rest of the run alone.
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", 3}, {"LevelChiUpgrade", 2}});
    Launch();
    EXPECT_EQ(Manager().currentPhaseType, Tutorial::kPastTutorial);
    EXPECT_TRUE(IsReachable("Tab.Boss"));
    EXPECT_EQ(profile.Save("BuddyGameplayData")["LevelChiUpgrade"], 2);
}

// Asks for the same phase twice and finishes it once more by hand, yet each event may be seen once
// and the counter may go only from 6 to 7.
TEST_F(TutorialManagerTest, APhaseIsTappedThroughAndAdvancesTheCounterOnce) {
    profile.SetPreference("TutorialPhaseType", 6);
    Launch();
    TutorialManager& manager = Manager();
    std::vector<std::string> seen;
    auto& phase = manager.Object().Add<Tutorial::TutorialPhase>();
    phase.phaseType = TutorialPhaseType::NewRabbit;
    auto& steps = phase.tutorialContents = Tutorial::Steps(3);
    for (auto& step : steps) step.text = "Hello";
    // The first step is left long before its delay is over, and its event must still come. It runs
    // out during the final wait, which is why "late" stands after "finish" in the expected order.
    steps[0].delayCallEvent = 5;
    steps[0].DelayEvent = [&] { seen.emplace_back("late"); };
    // Names a control that does not exist, which must not keep the phase from reaching its last
    // step.
    steps[1].control = [] { return "No.Such"; };
    steps[2].ActiveEvent = [&] { seen.emplace_back("last"); };
    phase.finishPhaseContent.ActiveEvent = [&] { seen.emplace_back("finish"); };

    manager.ShowTutorial(phase);
    Tap("Tutorial.Tap");
    manager.ShowTutorial(phase);
    driver->Until("Tutorial.Tap");
    // Taps a bare point near the top edge, not a named control.
    driver->Tap(Vec2{options.window.x / 2, 5});
    manager.ButtonTutorialClicked();
    manager.Finish();
    driver->Wait(5);

    EXPECT_THAT(seen, ElementsAre("last", "finish", "late"));
    EXPECT_EQ(profile.Preference("TutorialPhaseType"), 7);
    EXPECT_EQ(profile.Preference("IsDestroySpawnPointFirstTime"), 0);
    const nlohmann::json named{{"tutorial_phase", "NewRabbit"}};
    EXPECT_THAT(profile.Events("start_tutorial_screen"), ElementsAre(named));
    EXPECT_THAT(profile.Events("end_tutorial_screen"), ElementsAre(named));
    EXPECT_TRUE(IsReachable("Battle.Start"));
}

// A phase that subscribed again without letting go of its first subscription would grant 200 coins
// at one start instead of 100.
TEST_F(TutorialManagerTest, APhaseThatIsSwitchedOffAndOnAgainListensOnce) {
    profile.SetPreference("TutorialPhaseType", EnumIndex(TutorialPhaseType::NewPig));
    Launch();
    SceneObject& phase = *Manager().Object().FindChild("NewPig");
    phase.SetActive(false);
    phase.SetActive(true);
    driver->Wait(0.5f);

    const auto coins = [] { return Managers::CurrencyManager::Instance().GetBalance(InventoryKey::Coins); };
    // Read after the launch and the wait, so coins given on the way here do not count.
    const int before = coins();
    Gameplay::GameManager::Instance().OnStartState();
    EXPECT_EQ(coins(), before + 100);
    EXPECT_EQ(Manager().currentPhaseType, TutorialPhaseType::NewPig);

    // A phase that is switched off must not hear the next start, so the balance stays at the one
    // grant from before.
    phase.SetActive(false);
    Gameplay::GameManager::Instance().OnStartState();
    EXPECT_EQ(coins(), before + 100);
}

/// The table of checks, read by name: each passes only at its own phase and once its moment has come, and then gives
/// its grant and says so in the log.
TEST_F(TutorialManagerTest, EachCheckPassesOnlyAtItsPhaseAndMoment) {
    using enum TutorialPhaseType;
    using enum InventoryKey;
    using Tutorial::TutorialPhase;
    // One row of the table. The check is a plain function pointer, so the lambdas in the table
    // cannot capture anything.
    struct Case {
        TutorialPhaseType phase;
        void (*check)(TutorialPhase&);
        // May be empty for a check that passes, as some lessons give nothing. It is not looked at
        // when `passes` is null.
        std::vector<std::pair<InventoryKey, int>> grants;
        /// The log's name of the lesson, or null when the check must not pass.
        const char* passes;
    };
    const Case cases[] = {
        {NewPig, [](TutorialPhase& it) { it.CheckNewPig(); }, {{Coins, 100}}, "New Pig"},
        {NewRooster, [](TutorialPhase& it) { it.CheckNewRooster(); }, {{Coins, 250}}, "New Rooster"},
        {UpgradeAtkHp, [](TutorialPhase& it) { it.CheckUpgradeAtkHp(); }, {{Coins, 1500}}, "Upgrade ATK/HP"},
        {GetGate, [](TutorialPhase& it) { it.CheckGetGate(); }, {}, "Get Gate"},
        {UpgradeHero,
         [](TutorialPhase& it) { it.CheckUpgradeHero(MenuTab::Buddy); },
         {{Scroll, 10}, {SealFortitude, 2}},
         "Upgrade Hero"},
        {AddingRabbit, [](TutorialPhase& it) { it.CheckAddingRabbit(MenuTab::Buddy); }, {}, "Adding Rabbit"},
        {OpenGate, [](TutorialPhase& it) { it.CheckOpenGate(MenuTab::Shop); }, {{Gems, 5}}, "Open Gate"},
        {StartGuardianMode, [](TutorialPhase& it) { it.CheckGuardianMode(MenuTab::Boss); }, {}, "New Guardian Mode"},
        {GameplayGuardianMode, [](TutorialPhase& it) { it.CheckGameplayGuardian(); }, {}, "Gameplay Guardian"},
        // Their moments have not come: the wrong tab, no fight, no camp taken, no stage won, no guardian beaten.
        {UpgradeHero, [](TutorialPhase& it) { it.CheckUpgradeHero(MenuTab::Shop); }, {}, nullptr},
        {OpenGate, [](TutorialPhase& it) { it.CheckOpenGate(MenuTab::Battle); }, {}, nullptr},
        {StartGuardianMode, [](TutorialPhase& it) { it.CheckGuardianMode(MenuTab::Buddy); }, {}, nullptr},
        {AddingRabbit, [](TutorialPhase& it) { it.CheckAddingRabbit(MenuTab::Hero); }, {}, nullptr},
        {FirstSkill, [](TutorialPhase& it) { it.CheckFirstSkillTutorial(); }, {}, nullptr},
        {UpgradeMonkey, [](TutorialPhase& it) { it.CheckUpgradeMonkey(); }, {}, nullptr},
        {NewRabbit, [](TutorialPhase& it) { it.CheckNewRabbit(); }, {}, nullptr},
        {FinishGuardianMode, [](TutorialPhase& it) { it.CheckFinishGuardian(); }, {}, nullptr},
    };
    Launch();
    TutorialManager& manager = Manager();
    // One phase object serves every row. Its own type is never set, because the rows differ only
    // in the manager's current phase.
    auto& phase = manager.Object().Add<TutorialPhase>();
    phase.tutorialContents = Tutorial::Steps(1);
    // Takes every currency and not just the granted ones, so a grant paid into the wrong purse
    // shows up too. The loop relies on the keys being numbered from 0 without gaps.
    const auto balances = [] {
        std::map<InventoryKey, int> all;
        for (int key = 0; key < kEnumCount<InventoryKey>; ++key)
            all[InventoryKey(key)] = Managers::CurrencyManager::Instance().GetBalance(InventoryKey(key));
        return all;
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.phase));
        // One phase early, nothing passes.
        manager.currentPhaseType = static_cast<TutorialPhaseType>(EnumIndex(each.phase) - 1);
        // Taken anew for each row, since the grants of earlier rows stay in the purse.
        auto before = balances();
        each.check(phase);
        EXPECT_EQ(balances(), before);

        manager.currentPhaseType = each.phase;
        each.check(phase);
        // Turns the earlier balances into the expected ones. For `UpgradeHero` on the Buddy tab
        // that adds 10 to Scroll and 2 to SealFortitude and leaves the others; for a row that must
        // not pass it adds nothing.
        if (each.passes)
            for (const auto& [key, amount] : each.grants) before[key] += amount;
        EXPECT_EQ(balances(), before);
    }
    Quit();
    const std::string log = profile.Read("brindlecove.log");
    std::ptrdiff_t passed = 0;
    for (const Case& each : cases) {
        if (!each.passes) continue;
        EXPECT_THAT(log, testing::HasSubstr(fmt::format("Checking {} Tutorial", each.passes)));
        ++passed;
    }
    // Counts every "Checking " in the log, so a check that spoke up too early, twice or without
    // passing makes the total too high. Another log message with that word in it would be counted
    // as well.
    std::ptrdiff_t lines = 0;
    for (std::size_t at = log.find("Checking "); at != std::string::npos; at = log.find("Checking ", at + 1)) ++lines;
    EXPECT_EQ(lines, passed);
}

}  // namespace
}  // namespace Brindlecove::Testing
