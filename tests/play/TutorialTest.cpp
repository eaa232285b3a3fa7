/*
 * Plays the tutorial through the screen, from many starting points, and checks that the player
 * always comes out at the end with the game free to use. `StartAt` leaves a closed game with a
 * chosen phase and stage, the test may then change the profile further, and the next `Launch`
 * reads it all. `FollowTo` then loops until the goal phase is reached: it taps the first control
 * on its list that can be reached, and if there is none it lets `SettleFight` end the fight. Only
 * the bot test plays the fights for real.
 */
#include <set>

#include "bot/Bot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/HitableObject.h"
#include "managers/SceneLoadManager.h"
#include "support/GameTest.h"
#include "tutorial/Spotlight.h"
#include "tutorial/TutorialManager.h"
#include "ui/map/StageManager.h"

namespace Brindlecove::Testing {
namespace {

using Gameplay::GameManager;
using nlohmann::json;
using enum TutorialPhaseType;
using Tutorial::kPastTutorial;

/// `FollowTo` taps through the tutorial, and settles the fights between its phases by decree, whatever the balance.
class TutorialTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static TutorialPhaseType Phase() { return Game().GetTutorial()->currentPhaseType; }

    // Leaves the game closed, so a test can go on changing the profile before its own `Launch`.
    void StartAt(TutorialPhaseType phase, int stage) {
        // The first launch writes a new player's saves, for the test to change.
        Launch();
        Quit();
        profile.SetPreference("TutorialPhaseType", EnumIndex(phase));
        profile.PatchSave("BuddyGameplayData", {{"CurrentStage", stage}});
    }

    // Gives an empty text while no step is shown, so it can be called at any moment.
    std::string Line() const {
        const auto texts = Texts("Tutorial.Description");
        return texts.empty() ? "" : texts.front();
    }

    /// `beforeTap` is called at each step that is shown.
    void FollowTo(
        TutorialPhaseType goal, const std::function<void()>& beforeTap = [] {}) {
        // Phases are compared by their order, so a goal that has already been passed ends the loop
        // at once. A failed assertion returns only from this function, and the test that called it
        // goes on.
        for (int turns = 0; Phase() < goal; ++turns) {
            ASSERT_LT(turns, 1000) << "Stuck in " << EnumName(Phase()) << " at '" << Line() << "'";
            driver->Wait(0.5f);
            if (IsReachable("Tutorial.Tap")) beforeTap();
            // The order is a priority, and at most one control is tapped in a turn. The tutorial
            // comes first and starting a fight comes last, so open windows are dealt with before a
            // new fight begins.
            if (!TapAny({"Tutorial.Tap", "Unlock.Close", "Reward.Close", "Summon.Close", "Ad.Close", "Evo.Option1",
                         "Win.Claim", "Lose.Retry", "Guardian.Start", "Battle.Start"}))
                SettleFight();
        }
    }

    bool TapAny(std::initializer_list<const char*> controls) {
        const auto found = std::ranges::find_if(controls, [&](const char* name) { return IsReachable(name); });
        if (found != controls.end()) driver->Tap(*found);
        return found != controls.end();
    }

    // Does nothing outside a run, while a step is shown, or in `FirstSkill`, where the fight has
    // to go on by itself.
    void SettleFight() {
        if (!Game().isStart || Phase() == FirstSkill || Game().GetTutorial()->IsTutorialActive()) return;
        // The counter goes down only in guardian fights. Set to 1, the first fight finds 1, is
        // lost and leaves 0; the second finds 0 and is won. At the default of 0 the first is won.
        if (Game().bossMode && guardianFightsToLose-- <= 0)
            Game().finishPoint->Get<Gameplay::HitableObject>()->Dead();
        else if (!Game().bossMode && (Phase() == NewRabbit || (Phase() == UpgradeMonkey && Game().indexEnemyCamp == 0)))
            Game().DestroyEnemyCurrentBaseCamp();
        else
            Game().SetAllBuddyDead();
    }

    /// Whatever belongs to the lit control is in the clear part of the light, inside its rim.
    static void ExpectLitWhole(const std::string& where) {
        // Searched among inactive objects too, as the light may be switched off. With nothing lit
        // there is nothing to check.
        const auto& spotlight = *World::Get().Find<Tutorial::Spotlight>(Among::All);
        const SceneObject* lit = spotlight.Lit();
        if (!lit) return;
        // Everything is compared in the light's own space, so its place and scale on the screen do
        // not matter.
        const Affine toHole = spotlight.Object().ToWorld().Inverse();
        const Rect hole = spotlight.Object().LocalRect();
        const Rect clear{hole.min + spotlight.margin, hole.max - spotlight.margin};
        // Walks the whole tree below the lit control. An inactive child is skipped with all that
        // is below it, but one that merely draws nothing is still searched, since its children may
        // be visible. The lambda takes itself as an argument because it cannot name itself.
        const auto expectInside = [&](const auto& self, const SceneObject& object) -> void {
            for (const auto& child : object.Children()) {
                if (!child->IsActive()) continue;
                const auto* label = child->Get<Label>();
                const auto* image = child->Get<Image>();
                const bool isSeen = (label && !label->Text().empty() && label->Alpha() > 0) ||
                                    (image && image->GetSprite() && image->Alpha() > 0);
                if (isSeen) {
                    const Rect drawn = toHole * child->WorldRect();
                    constexpr float kSlack = 1;
                    EXPECT_TRUE(drawn.min.x >= clear.min.x - kSlack && drawn.min.y >= clear.min.y - kSlack &&
                                drawn.max.x <= clear.max.x + kSlack && drawn.max.y <= clear.max.y + kSlack)
                        << where << ": the light cuts " << child->name << " of " << lit->name;
                }
                self(self, *child);
            }
        };
        expectInside(expectInside, *lit);
    }

    // A step that left the game slowed, or a tab locked, fails here. The wait lets closing windows
    // go first.
    void ExpectFreeToPlay() {
        driver->Wait(2);
        EXPECT_EQ(Time().scale, 1);
        for (const MenuTab tab : {MenuTab::Shop, MenuTab::Hero, MenuTab::Battle, MenuTab::Buddy, MenuTab::Boss})
            EXPECT_TRUE(IsReachable("Tab." + EnumName(tab))) << EnumName(tab);
    }

    int guardianFightsToLose = 0;
};

TEST_F(TutorialTest, ANewPlayerFightsThroughToTheEnd) {
    // Without this file the game starts as on a new device.
    std::filesystem::remove(profile.Path() / "preferences.json");
    Launch();
    Tools::Bot bot(*driver);
    ASSERT_TRUE(bot.PlayUntil([] { return Phase() == kPastTutorial; }, 3600)) << "Stuck in " << EnumName(Phase());
    EXPECT_EQ(profile.Events("end_tutorial_screen").size(), 16u);
    ExpectFreeToPlay();
    EXPECT_EQ(profile.Preference("TutorialPhaseType"), 16);
}

TEST_F(TutorialTest, EveryGrantPaysForItsLessonAndEveryTapDoesWhatItShows) {
    profile.SetPreference("TutorialPhaseType", 0);
    Launch();
    int step = 0;
    // Passed to `FollowTo`, so it runs before each tap, while the step is still on the screen. The
    // running number keeps the pictures in order and their names distinct, even within one phase.
    const auto look = [&] {
        driver->Wait(0.3f);
        const std::string picture = fmt::format("tutorial-{:02}-{}", step++, EnumName(Phase()));
        Inspect(picture);
        ExpectLitWhole(picture);
    };

    FollowTo(NewPig, look);
    EXPECT_LT(Game().GetChiAmount(), 1);
    FollowTo(UpgradeMonkey, look);
    // Read from the save and not from the screen, to show that the taps on hiring and raising
    // really bought something.
    const json run = profile.Save("BuddyGameplayData");
    EXPECT_EQ(run["Buddies"][2]["name"], "Pig");
    EXPECT_EQ(run["Buddies"][2]["levelHp"], 2);
    EXPECT_EQ(run["Buddies"][1]["name"], "Rooster");
    EXPECT_EQ(run["Buddies"][1]["levelAtk"], 1);
    EXPECT_EQ(run["LevelChiUpgrade"], 1);

    FollowTo(kPastTutorial, look);
    // Exactly one of each: none would mean that the lit button did nothing, two that a tap was
    // taken twice.
    EXPECT_EQ(profile.Events("item_upgrade").size(), 1u);
    EXPECT_EQ(profile.Events("heroes_upgrade").size(), 1u);
    EXPECT_EQ(profile.Events("gate_summon").size(), 1u);
    EXPECT_EQ(profile.Save("BuddyData")["CurrentDeck"][2]["Id"], EnumIndex(BuddyId::Rabbit));
    EXPECT_EQ(profile.Events("start_tutorial_screen").size(), 16u);
    // Comparing the whole lists shows that the phases ended in the order in which they began, with
    // none left open.
    EXPECT_EQ(profile.Events("start_tutorial_screen"), profile.Events("end_tutorial_screen"));
    ExpectFreeToPlay();

    // The deck is as the tutorial left it, so there is nothing to confirm.
    for (const char* control : {"Tab.Buddy", "Buddy.Deck", "Deck.Close"}) Tap(control);
    EXPECT_TRUE(IsReachable("Buddy.Deck"));
}

TEST_F(TutorialTest, QuittingAtAnyStepResumesItsPhase) {
    StartAt(Start, 0);
    // Guardian fights cost keys, and relaunching may interrupt one that was already paid for, so
    // there are more than one pass needs.
    profile.SetBalance(InventoryKey::BossKey, 9);
    Launch();
    std::set<std::string> lines;
    std::set<TutorialPhaseType> phases;
    FollowTo(kPastTutorial, [&] {
        // Relaunches once for each line not seen before. The relaunched game may show another line
        // of the phase, which is then tried as well; a known line ends the loop and lets
        // `FollowTo` tap on. Without the set this would relaunch for ever.
        while (lines.insert(Line()).second) {
            const TutorialPhaseType phase = Phase();
            phases.insert(phase);
            Launch();
            EXPECT_EQ(Phase(), phase);
            driver->Until("Tutorial.Tap", 5);
        }
    });
    EXPECT_EQ(phases.size(), 16u);
    ExpectFreeToPlay();
}

TEST_F(TutorialTest, AGrantComesAgainWithItsPhaseAndWaitsForItsCondition) {
    StartAt(NewPig, 0);
    const int coins = profile.Balance(InventoryKey::Coins);
    Launch();
    // Launched twice without finishing the phase, so its 100 coins come twice, which makes the 200
    // below.
    Launch();
    EXPECT_EQ(profile.Balance(InventoryKey::Coins), coins + 200);

    // These phases have nothing to show until something has happened in a run, so the lobby must
    // stay free to start one.
    for (const TutorialPhaseType waiting : {UpgradeMonkey, NewRabbit, FinishGuardianMode}) {
        StartAt(waiting, 0);
        Launch();
        EXPECT_TRUE(IsReachable("Battle.Start")) << EnumName(waiting);
    }
    EXPECT_EQ(profile.Balance(InventoryKey::RodDesign), 0);
}

TEST_F(TutorialTest, AStepStandsAsideForWhatCoversIt) {
    StartAt(NewPig, 0);
    Launch();
    Tap("Tutorial.Tap");
    const std::string line = Line();
    // Opened from code, because the lit step does not let the player reach the map.
    World::Get().Find<UI::StageManager>(Among::All)->ShowMap();
    driver->Wait(5);
    EXPECT_FALSE(IsReachable("Tutorial.Tap"));
    Tap("Map.Close", 2);
    EXPECT_EQ(Line(), line);

    // Only the lit control takes the tap.
    EXPECT_FALSE(IsReachable("Battle.Start"));
    driver->Tap(Vec2{options.window.x / 2, 5});
    EXPECT_EQ(Line(), line);
}

TEST_F(TutorialTest, ALostGuardianFightOnlyPutsOffTheEnd) {
    StartAt(StartGuardianMode, 1);
    // One key for the fight that is lost and one for the fight that is won, which leaves none.
    profile.SetBalance(InventoryKey::BossKey, 2);
    guardianFightsToLose = 1;
    Launch();
    FollowTo(kPastTutorial);
    EXPECT_EQ(profile.Balance(InventoryKey::BossKey), 0);
    ExpectFreeToPlay();
}

TEST_F(TutorialTest, AGuardianMayFallBeforeItsLessonIsOver) {
    StartAt(StartGuardianMode, 1);
    profile.SetBalance(InventoryKey::BossKey, 1);
    Launch();
    FollowTo(GameplayGuardianMode);
    driver->Wait(0.5f);
    // Struck down directly, as `SettleFight` would hold back while the lesson is being shown.
    Game().finishPoint->Get<Gameplay::HitableObject>()->Dead();
    driver->Wait(6);
    FollowTo(kPastTutorial);
    ExpectFreeToPlay();
}

TEST_F(TutorialTest, ACloudProfileMayBeAdoptedInTheMiddleOfAPhase) {
    StartAt(NewPig, 0);
    Launch();
    Tap("Tutorial.Tap");
    // Changed behind the back of the running game. Loading the first scene again makes it read the
    // saves, as the check of stage 4 shows.
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", 4}});
    Managers::SceneLoadManager::Instance().LoadScene("1 Loading", LoadMode::Single);
    driver->Wait(2);
    WaitForLobby();
    EXPECT_EQ(Game().currentStage, 4);
    FollowTo(kPastTutorial);
    ExpectFreeToPlay();
}

TEST_F(TutorialTest, WithNoKeyTheGameIsFreeUntilThereIsOne) {
    StartAt(NewGuardianMode, 1);
    profile.SetBalance(InventoryKey::BossKey, 0);
    Launch();
    // This phase can be reached without a key, but not finished. Until there is a key the tutorial
    // must not block the game, neither now nor after a relaunch.
    FollowTo(GameplayGuardianMode);
    ExpectFreeToPlay();
    Launch();
    ExpectFreeToPlay();

    Quit();
    profile.SetBalance(InventoryKey::BossKey, 1);
    Launch();
    FollowTo(kPastTutorial);
}

// A starting point for `StartAt`, with further changes in `prepare`, which runs while the game is
// closed. By default it changes nothing. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct AwkwardProfile {
    const char* name;
    TutorialPhaseType phase;
    int stage;
    void (*prepare)(const Profile&) = [](const Profile&) {};
};

// Puts the same buddy into all three places of both parties. The list of evolutions is left empty
// even at a high level, as if none had ever been chosen.
void Field(const Profile& profile, const char* buddy, int level) {
    const json entry{{"name", buddy}, {"levelAtk", level}, {"levelHp", level}, {"evoChoice", json::array()}};
    profile.PatchSave("BuddyGameplayData",
                      {{"Buddies", {entry, entry, entry}}, {"GuardianBuddies", {entry, entry, entry}}});
}

// The order of the buddies is the order of the slots. The list must not be empty, or the deck
// would be saved as null instead of an array.
void SetDeck(const Profile& profile, std::initializer_list<BuddyId> buddies) {
    json deck;
    for (const BuddyId buddy : buddies) deck.push_back({{"Id", EnumIndex(buddy)}});
    profile.PatchSave("BuddyData", {{"CurrentDeck", deck}});
}

const AwkwardProfile kAwkwardProfiles[] = {
    {"SlotsFull", NewPig, 0, [](const Profile& profile) { Field(profile, "Pig", 1); }},
    {"AboutToEvolve", UpgradeAtkHp, 0, [](const Profile& profile) { Field(profile, "Rooster", 5); }},
    {"TooDearToRaise", UpgradeAtkHp, 0, [](const Profile& profile) { Field(profile, "Dragon", 20); }},
    {"NobodyHired", UpgradeAtkHp, 0},
    {"PursesEmpty", UpgradeMonkey, 1,
     [](const Profile& profile) {
         for (const auto key : {InventoryKey::WhiteJade, InventoryKey::CoinGuardian}) profile.SetBalance(key, 0);
     }},
    {"StageWonEarly", FirstSkill, 1},
    {"VeteranFromTheCloud", NewPig, 10,
     [](const Profile& profile) {
         SetDeck(profile, {BuddyId::Ox, BuddyId::Rat, BuddyId::Snake, BuddyId::Dog});
     }},
    {"BeginnerFromTheCloud", UpgradeHero, 0},
};

// The fixture already derives from a test class, so only the parameter interface is added.
class AwkwardProfileTest : public TutorialTest, public testing::WithParamInterface<AwkwardProfile> {};

TEST_P(AwkwardProfileTest, ReachesTheEnd) {
    StartAt(GetParam().phase, GetParam().stage);
    GetParam().prepare(profile);
    Launch();
    FollowTo(kPastTutorial);
    ExpectFreeToPlay();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, AwkwardProfileTest, testing::ValuesIn(kAwkwardProfiles),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Brindlecove::Testing
