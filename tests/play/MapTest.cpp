/*
 * Covers the map of stages and the popup that welcomes a new buddy. A test sets the current stage
 * in the save or wins a run by destroying its camps, and then reads the map through Islands, which
 * turns the pictures, check marks and the player's marker into a short string. The popup is
 * reached by a real win or shown directly; its timing matters, since its close button becomes
 * reachable only after a delay.
 */
#include "data/Config.h"
#include "gameplay/run/GameManager.h"
#include "support/GameTest.h"
#include "ui/buddy/Roster.h"
#include "ui/map/StageDisplay.h"
#include "ui/map/StageManager.h"
#include "ui/unlock/NewHeroUnlockPopUp.h"

namespace Brindlecove::Testing {
namespace {

using Data::Config;

class MapTest : public GameTest {
protected:
    /// A letter for each of the first islands: Won, Open or Grey, in lower case where the Monkey stands.
    static std::string Islands(int count) {
        const SceneObject& marker = *World::Get().Find<UI::StageManager>()->playerPoint;
        const auto islands = World::Get().FindAll<UI::StageDisplay>(Among::All);
        std::string letters;
        for (int i = 0; i < count; ++i) {
            const Image& picture = *islands[i]->stageImage;
            const bool grey = picture.GetSprite() == Config::Get().stages[i].stageIconUpcoming;
            const bool here = glm::distance(marker.Position(), picture.Object().Position()) < 1;
            // The check mark decides first, then the grey picture, and what is left counts as
            // open. With stage 2 current, islands 0 and 1 are won, 2 is open under the marker and
            // the rest are grey: WWoGG.
            letters += (here ? "wgo" : "WGO")[islands[i]->checkMark->IsActiveSelf() ? 0 : grey ? 1 : 2];
        }
        return letters;
    }
};

TEST_F(MapTest, OpensOnTheCurrentStageAtTheFirstPress) {
    const int last = static_cast<int>(Config::Get().stages.size()) - 1;
    for (const int stage : {last, 2}) {
        Quit();
        profile.PatchSave("BuddyGameplayData", {{"CurrentStage", stage}});
        Launch();
        Tap("Battle.Map");
        Inspect(fmt::format("map-{}", stage));
        // Stages are stored from 0 and shown from 1, so a saved 2 reads as stage 3.
        EXPECT_TRUE(Shows(fmt::format("{}. {}", stage + 1, Config::Get().stages[stage].stageName)));
        EXPECT_EQ(Shows("Coming Soon"), stage == last);
    }
    EXPECT_EQ(Islands(5), "WWoGG");

    // Reopened while it fades, it stays.
    Tap("Map.Close", 0.1f);
    Tap("Battle.Map", 1);
    Tap("Map.Close", 0.6f);
    EXPECT_FALSE(Shows("The Journey West"));
}

TEST_F(MapTest, AWinLeadsOverTheMapToTheRabbitAndTheChests) {
    Launch();
    Tap("Battle.Start");
    // One call destroys one camp, so it takes as many calls as there are camps to win the run.
    for (std::size_t i = 0; i < Config::Get().camps.size(); ++i)
        Gameplay::GameManager::Instance().DestroyEnemyCurrentBaseCamp();
    Tap("Win.Claim", 0.3f);
    // The marker still stands on the first island shortly after the claim. About a second later it
    // has leapt, the first island is won and the second is open.
    EXPECT_EQ(Islands(3), "oGG");
    driver->Wait(0.35f);
    Inspect("map-leap");
    driver->Wait(0.6f);
    EXPECT_EQ(Islands(3), "WoG");

    ASSERT_TRUE(driver->WaitFor([&] { return Shows("Rabbit"); }, 5));
    driver->Wait(1.2f);
    // The reveal is still running here, so the button must not answer yet; 1.3 seconds later it
    // can be pressed.
    EXPECT_FALSE(IsReachable("Unlock.Close"));
    driver->Wait(1.3f);
    Inspect("unlock-rabbit");
    Tap("Unlock.Close", 0);
    Tap("Reward.Close", 2);
    EXPECT_TRUE(IsReachable("Battle.Start"));
}

TEST_F(MapTest, ASecondUnlockStartsTheRevealAfresh) {
    Launch();
    auto& unlock = *World::Get().Find<UI::NewHeroUnlockPopUp>();
    for (int i = 0; i < kBuddyCount; ++i) {
        const auto buddy = static_cast<BuddyId>(i);
        unlock.ShowPopup(buddy);
        // Shorter than the delay of the close button. If the delay ran on from the popup before,
        // the second buddy would be at 3 seconds and its button already reachable.
        driver->Wait(1.5f);
        Inspect("unlock-" + EnumName(buddy));
        EXPECT_THAT(Texts("Unlock.Name"), testing::ElementsAre(EnumName(buddy)));
        EXPECT_FALSE(IsReachable("Unlock.Close"));
    }
    // 2.3 seconds after the last buddy was shown, the button must have appeared.
    driver->Wait(0.8f);
    EXPECT_TRUE(IsReachable("Unlock.Close"));
}

TEST_F(MapTest, TheWelcomeSendsNoOneToALockedTab) {
    for (const auto& [phase, isOpen] :
         {std::pair{TutorialPhaseType::NewRabbit, false}, {TutorialPhaseType::AddingRabbit, true}}) {
        SCOPED_TRACE(EnumName(phase));
        Quit();
        // Written before the launch, which then starts in this phase of the tutorial, with the
        // Buddy tab locked or open.
        profile.SetPreference("TutorialPhaseType", EnumIndex(phase));
        Launch();
        World::Get().Find<UI::NewHeroUnlockPopUp>()->ShowPopup(BuddyId::Rabbit);
        driver->Wait(2.5f);
        Inspect(fmt::format("unlock-{}", isOpen ? "open" : "locked"));
        const char* hint = isOpen ? "Give them a pedestal in your deck, on the Buddy tab" : "Once the Buddy tab opens";
        EXPECT_THAT(Texts("Unlock.Hint"), testing::ElementsAre(testing::StartsWith(hint)));
    }
}

/// The welcome and the roster read the same number, so a buddy is greeted on the very win that opens its card.
TEST_F(MapTest, EachNewBuddyIsWelcomedOnTheWinThatUnlocksIt) {
    for (int buddy = 0; buddy < kBuddyCount; ++buddy) {
        const BuddyId id = static_cast<BuddyId>(buddy);
        const int unlockedAt = Config::Get().characters[buddy].unlockedAt;
        // Such a buddy needs no win to open, and the stage computed below would be negative.
        if (unlockedAt <= 1) continue;
        SCOPED_TRACE(EnumName(id));
        Quit();
        // One win short: a buddy unlocked at 3 starts from the saved stage 1, and the win moves it
        // to 2, which is the third stage.
        profile.PatchSave("BuddyGameplayData", {{"CurrentStage", unlockedAt - 2}});
        Launch();
        EXPECT_TRUE(UI::IsLocked(id));
        Tap("Battle.Start");
        for (std::size_t i = 0; i < Config::Get().camps.size(); ++i)
            Gameplay::GameManager::Instance().DestroyEnemyCurrentBaseCamp();
        Tap("Win.Claim");
        EXPECT_TRUE(driver->WaitFor([&] { return Shows(EnumName(id)); }, 5));
        EXPECT_FALSE(UI::IsLocked(id));
        EXPECT_EQ(profile.Preference("HeroUnlock_" + EnumName(id)), 1);
    }
}

}  // namespace
}  // namespace Brindlecove::Testing
