/*
 * Plays whole runs through the test driver and checks the result three ways: on the screen, in the
 * live game objects and in the saved profile. A test writes the party and the stage into the
 * profile before launching, because the slots are filled from that save. From there it taps and
 * drags as a player would, or calls the game manager directly to force a moment that play would
 * reach slowly. Many tests launch again on the same profile to show that a result is in the save
 * and not just in memory.
 */
#include "data/Config.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/Ground.h"
#include "gameplay/run/SlotBuddy.h"
#include "gameplay/units/Players.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {
namespace {

using namespace Gameplay;
using Data::Config;
using nlohmann::json;
using testing::ElementsAre;

class RunTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }

    // One entry of the saved party. Its place in the list decides its slot, so the first entry
    // stands in slot 0. The evolutions must be a JSON array, even when there are none.
    static json Buddy(const std::string& name, int attack = 0, int health = 1, json evolutions = json::array()) {
        return {{"name", name}, {"levelAtk", attack}, {"levelHp", health}, {"evoChoice", evolutions}};
    }

    // The save is patched first, as the launch reads the party from it. The stage counts from 0,
    // as the config's stages do.
    void LaunchWith(const std::vector<json>& buddies, int stage = 0) {
        profile.PatchSave("BuddyGameplayData", {{"Buddies", buddies}, {"CurrentStage", stage}});
        Launch();
    }

    // Reads the profile at each call and hands back a separate value, so a test can keep one as a
    // "before" and compare it with a later call.
    json RunState() const { return profile.Save("BuddyGameplayData"); }

    // An empty slot is null in the save and comes out as "", so that each name keeps the index of
    // its slot.
    std::vector<std::string> SavedNames() const {
        std::vector<std::string> names;
        // The state is named in the loop's head to keep it alive: a loop straight over a member of
        // the returned value would walk through a temporary that is already gone.
        for (const json state = RunState(); const json& buddy : state["Buddies"])
            names.push_back(buddy.is_null() ? "" : buddy["name"]);
        return names;
    }

    // Aims one unit above the slot's own position. The pixel holds for the moment of the call, so
    // ask again once the view may have moved.
    Vec2 SlotPixel(int slot) const {
        return driver->PixelOf(Game().slotBuddies[slot]->Object().Position() + Vec2{0, 1});
    }

    void Drag(Vec2 from, Vec2 to) {
        driver->Drag(from, to);
        driver->Wait(0.4f);
    }

    // Each call fells whichever camp is current, so a count walks on through the camps in order
    // without any siege. Zero makes no call.
    static void FellCamps(int count) {
        while (count-- > 0) Game().DestroyEnemyCurrentBaseCamp();
    }

    // Signed, so that taking one away from an empty list would give -1 and not a huge unsigned
    // number.
    static int CampCount() { return static_cast<int>(Config::Get().camps.size()); }
};

// A drop on an empty slot moves the buddy, a drop on a taken one swaps the two, and a drop
// elsewhere sends it back. Levels travel with their buddy.
TEST_F(RunTest, BuddiesAreDraggedBetweenSlotsBeforeARunAndAreThereAfterARestart) {
    LaunchWith({Buddy("Pig", 3, 2), Buddy("Rooster", 1, 4)});
    Inspect("formation");

    // Slot 2 is empty, so the Pig moves there and slot 0 stays in the save as a gap. The list
    // doesn't close up, or the Rooster would change its slot.
    Drag(SlotPixel(0), SlotPixel(2));
    EXPECT_THAT(SavedNames(), ElementsAre("", "Rooster", "Pig"));
    EXPECT_TRUE(IsReachable("Card0.Add"));
    EXPECT_TRUE(IsReachable("Card2.Remove"));

    Drag(SlotPixel(1), SlotPixel(2));
    EXPECT_THAT(SavedNames(), ElementsAre("", "Pig", "Rooster"));

    // Lets go 300 pixels away from slot 0, where no slot takes the buddy. Both the save and the
    // figure's place must be as before.
    Drag(SlotPixel(1), SlotPixel(0) - Vec2{0, 300});
    EXPECT_THAT(SavedNames(), ElementsAre("", "Pig", "Rooster"));
    EXPECT_EQ(Game().BuddyInSlot(1)->Object().Position(), Game().slotBuddies[1]->Object().Position());

    const json before = RunState();
    Launch();
    EXPECT_EQ(RunState(), before);
    EXPECT_EQ(Game().BuddyInSlot(1)->atkLevel, 3);
    EXPECT_EQ(Game().BuddyInSlot(2)->hpLevel, 4);

    // Once the battle has begun, the same gesture must leave the saved formation alone.
    Tap("Battle.Start", 2);
    Drag(SlotPixel(2), SlotPixel(0));
    EXPECT_EQ(RunState(), before);
}

TEST_F(RunTest, AStrongPartyTakesEveryCampAndMovesOnWithItsRewards) {
    const json evolved = EvolutionsPaidFor(25);
    LaunchWith({Buddy("Rooster", 25, 10, evolved), Buddy("Rooster", 25, 10, evolved), Buddy("Pig", 25, 10, evolved)});
    const int jadeBefore = profile.Balance(InventoryKey::WhiteJade);
    Tap("Battle.Start");

    for (int camp = 0; camp < CampCount(); ++camp) {
        const HitableObject& walls = Game().enemyBaseCamps[camp]->GetHitableObject();
        // Waits for the first damage, so that the picture shows a siege under way, and only then
        // for the fall. Each wait has its own limit of 120 seconds.
        ASSERT_TRUE(driver->WaitFor([&] { return walls.health < walls.maxHealth; }, 120)) << "camp " << camp;
        Inspect(fmt::format("siege-{}", camp));
        ASSERT_TRUE(driver->WaitFor([&] { return !walls.IsAlive(); }, 120)) << "camp " << camp;
        // Checked after each camp: no unit has sunk through the ground, and old stretches of
        // ground don't pile up as the party moves on.
        for (const auto& unit : driver->Units()) EXPECT_GT(unit.position.y, kGroundY - 0.1f) << unit.name;
        EXPECT_LE(World::Get().FindAll<Ground>().size(), 2u);
    }
    EXPECT_GT(Game().coin, 0);

    // The stage is saved while the panel is still up.
    EXPECT_EQ(RunState()["CurrentStage"], 1);
    EXPECT_EQ(RunState()["Episodes"][0]["beaten"], true);
    EXPECT_TRUE(RunState()["Buddies"].empty());
    // Exactly one start is logged, and the completion must carry the same fields. The event counts
    // slots from 1, so slot_3 is the Pig at index 2.
    ASSERT_EQ(profile.Events("game_start").size(), 1u);
    EXPECT_EQ(profile.Events("game_complete"), profile.Events("game_start"));
    EXPECT_EQ(profile.Events("game_start")[0]["slot_3"], "Pig");

    Tap("Win.Claim");
    Tap("Unlock.Close");
    EXPECT_EQ(profile.Preference("HeroUnlock_Rabbit"), 1);

    // A full win pays all the configured chests at once, so the panel and the balance must both
    // show their sum.
    int jade = 0;
    for (const auto& chest : Config::Get().chests) jade += chest.whiteJade;
    driver->Until("Reward.Close");
    Inspect("chests");
    EXPECT_THAT(Texts(), testing::Contains(testing::EndsWith(std::to_string(jade))));
    EXPECT_EQ(profile.Balance(InventoryKey::WhiteJade), jadeBefore + jade);
    Tap("Reward.Close", 2);

    // The first pass looks at the lobby as the win left it, the second at one built from the save.
    // They must agree.
    for (const bool restarted : {false, true}) {
        if (restarted) Launch();
        EXPECT_TRUE(Shows(Config::Get().stages[1].stageName));
        EXPECT_TRUE(Shows("Dificulty: 1.1"));
        EXPECT_TRUE(Game().buddiesList.empty());
    }
}

// Whichever falls first decides the result, and what follows in the same moment is ignored. The
// loss is played first because it leaves the stage at 0. A win before it would leave the profile
// at stage 1, and the loss would no longer match the expected 0.
TEST_F(RunTest, TheHeroAndTheLastCampFallingTogetherGiveOneResult) {
    for (const bool heroFirst : {true, false}) {
        Launch();
        Tap("Battle.Start");
        FellCamps(CampCount() - 1);
        if (heroFirst) Game().SetAllBuddyDead();
        FellCamps(1);
        Game().SetAllBuddyDead();
        driver->Wait(1);

        EXPECT_EQ(IsReachable("Lose.Retry"), heroFirst);
        EXPECT_EQ(IsReachable("Win.Claim"), !heroFirst);
        EXPECT_EQ(RunState()["CurrentStage"], heroFirst ? 0 : 1);
        Quit();
    }
    // Counted over both passes: one loss and one win. A second result in either pass would raise
    // one of these to 2 or more.
    EXPECT_EQ(profile.Events("game_over").size(), 1u);
    EXPECT_EQ(profile.Events("game_complete").size(), 1u);
}

// Three Pigs share a name here, so entries can't be told apart by it. Upgrades and hires made
// while the first lies fallen must not touch its entry.
TEST_F(RunTest, AFallenBuddyKeepsItsOwnEntryAndIsBackAfterTheRetry) {
    const json boost{{"evoType", 0}, {"abilitiesIndex", 0}, {"level", 0}, {"buddyId", 0}};
    profile.SetBalance(InventoryKey::Coins, 100'000);
    LaunchWith({Buddy("Pig", 6, 3, json::array({boost})), Buddy("Pig", 1, 2)});
    const json veteran = RunState()["Buddies"][0];
    // Taken before the battle, while the buddy is unhurt, to compare with the same slot after the
    // retry.
    const float damage = Game().BuddyInSlot(0)->GetTotalDamage(), health = Game().BuddyInSlot(0)->hitableObject->health;

    Tap("Battle.Start");
    Game().BuddyInSlot(0)->GetHitableObject().Dead();
    Tap("Card1.Attack");
    // The pool hands the fallen Pig's figure to the new one.
    Tap("Card2.Add");
    Tap("Card2.Hire0");
    // The first Pig had an evolution, and the reused figure must not bring it along.
    EXPECT_TRUE(Game().BuddyInSlot(2)->currentEvos.empty());
    EXPECT_EQ(RunState()["Buddies"][0], veteran);
    // The upgrade lifts the second Pig from 1 to 2 at its own index, although the one before it is
    // dead.
    EXPECT_EQ(RunState()["Buddies"][1]["levelAtk"], 2);
    Inspect("fallen");

    Game().SetAllBuddyDead();
    Tap("Lose.Retry", 3);
    EXPECT_THAT(SavedNames(), ElementsAre("Pig", "Pig", "Pig"));
    EXPECT_EQ(RunState()["Buddies"][0], veteran);
    EXPECT_EQ(Game().BuddyInSlot(0)->GetTotalDamage(), damage);
    EXPECT_EQ(Game().BuddyInSlot(0)->hitableObject->health, health);
    EXPECT_EQ(Game().BuddyInSlot(1)->atkLevel, 2);
}

TEST_F(RunTest, TheDogRevivesSoManyAndTheRevivedLeaveWithTheRun) {
    LaunchWith({Buddy("Dog"), Buddy("Pig", 2)}, 1);
    Tap("Battle.Start");
    // At least one pass, so that a limit of 0 can't skip the checks unnoticed.
    const int revives = std::max(Game().maxResurrection, 1);
    for (int i = 0; i < revives; ++i) {
        // The last in the list is the Pig at first and the revived Pig after that. Each one is
        // felled in turn, until no revival is left.
        Game().buddiesList.back()->GetHitableObject().Dead();
        ASSERT_EQ(Game().CountPlayersByName("Pig"), 1);
        const HitableObject& pig = Game().buddiesList.back()->GetHitableObject();
        EXPECT_NEAR(pig.health / pig.maxHealth, 0.3f, 0.001f);
    }
    EXPECT_FALSE(Game().isCanRevive);

    // Leaving the run brings back the saved party of two, with the Pig's attack level still 2.
    Tap("Battle.Exit", 3);
    EXPECT_EQ(Game().buddiesList.size(), 2u);
    EXPECT_EQ(Game().BuddyInSlot(1)->atkLevel, 2);
}

// With the tutorial still to play, a party at stage 0 is wiped at launch, while one at stage 3 is
// kept.
TEST_F(RunTest, TheTutorialWipesOnlyTheRunOfAPlayerWhoHasWonNothing) {
    for (const int stage : {0, 3}) {
        Quit();
        profile.SetPreference("TutorialPhaseType", 0);
        LaunchWith({Buddy("Pig", 2)}, stage);
        EXPECT_EQ(RunState()["CurrentStage"], stage);
        EXPECT_EQ(Game().CountPlayersByName("Pig"), stage > 0 ? 1 : 0);
    }
}

TEST_F(RunTest, AChestIsPaidOnceAndABadOneNever) {
    Launch();
    const int before = profile.Balance(InventoryKey::Gems);
    // Just the first of these calls may pay. The second asks for the same chest again, and the
    // last two must be turned away without harm.
    for (const int index : {0, 0, -1, 99}) Game().RetrieveChestReward(index);
    EXPECT_EQ(profile.Balance(InventoryKey::Gems), before + Config::Get().chests[0].Gems);
    EXPECT_EQ(RunState()["Episodes"][0]["chestCount"], 1);

    Game().CheckChestReward();
    driver->Until("Reward.Close");
}

TEST_F(RunTest, CoinsCountWhenTheyLandDuringARun) {
    Launch();
    // Returns what one spawn of 7 coins adds. The count must hold still at the moment of the spawn
    // and change only during the wait.
    const auto earned = [&] {
        const int before = Game().coin;
        Game().SpawnCoinToUI(Vec2{}, 7);
        EXPECT_EQ(Game().coin, before);
        driver->Wait(0.8f);
        return Game().coin - before;
    };
    EXPECT_EQ(earned(), 0);
    // No enemies, so that nothing but the spawned coins can change the count.
    Game().maxSpawnEnemy = 0;
    Tap("Battle.Start");
    EXPECT_EQ(earned(), 7);
    Game().isCheatActive = true;
    EXPECT_EQ(earned(), 1000);
}

// Going from 21 to 18 passes 20 and announces once, and 18 to 15 passes no multiple. Going from 31
// to 9 passes 30, 20 and 10, yet still announces once. Gaining, from 9 to 29, announces nothing.
TEST_F(RunTest, SpendingChiPastAMultipleOfTenIsAnnouncedOnce) {
    Launch();
    int announced = 0;
    Game().OnUse10Chi.Subscribe(Game(), [&announced] { ++announced; });
    for (const auto [held, change, expected] : {std::array{21, -3, 1}, {18, -3, 0}, {31, -22, 1}, {9, 20, 0}}) {
        announced = 0;
        Game().chiAmount = static_cast<float>(held);
        Game().IncreaseChi(static_cast<float>(change));
        EXPECT_EQ(announced, expected) << held << " " << change;
    }
}

TEST_F(RunTest, ThePartyHaltsAtACampWhichEveryRankCanReach) {
    LaunchWith({Buddy("Pig"), Buddy("Ox"), Buddy("Rabbit")}, 10);
    Game().maxSpawnEnemy = 0;
    const EnemyBaseCamp& camp = *Game().enemyBaseCamps[0];
    EXPECT_FLOAT_EQ(camp.GetHitableObject().maxHealth, 7500 + Config::Get().camps[0].HP);
    // Enough health for the camp to outlast the checks, which need the party halted in front of
    // it.
    camp.GetHitableObject().SetHealth(1e6f);

    Tap("Battle.Start");
    ASSERT_TRUE(driver->WaitFor([] { return Game().monkeyPlayer->isStop; }));
    driver->Wait(2);
    for (const auto& buddy : Game().buddiesList) EXPECT_EQ(buddy->GetTarget(), &camp.Object()) << buddy->Name();
    for (const auto& unit : driver->Units()) EXPECT_TRUE(Camera::Main()->View().Contains(unit.position)) << unit.name;

    const float halt = Game().monkeyPlayer->Object().Position().x;
    FellCamps(1);
    driver->Wait(1);
    EXPECT_GT(Game().monkeyPlayer->Object().Position().x, halt + 1);
}

TEST_F(RunTest, TheRearRankReachesWhoeverTheFrontHoldsUp) {
    LaunchWith({Buddy("Pig"), Buddy("Ox"), Buddy("Rooster")});
    Game().maxSpawnEnemy = 0;
    Tap("Battle.Start", 3);
    const Players& rear = *Game().BuddyInSlot(0);
    // The front buddy and the camp must both survive the test, or the party would move on and the
    // ranks would change.
    Game().BuddyInSlot(2)->GetHitableObject().SetHealth(1e6f);
    Game().enemyBaseCamps[0]->GetHitableObject().SetHealth(1e6f);

    for (const char* name : {"Ghoul", "OgreTank"}) {
        Enemy& enemy = *Game().Spawn<Enemy>(name, rear.Object().Position() + Vec2{5, 0});
        enemy.SetStat(Data::FindCharacter(Config::Get().enemies, name)->characterStats);
        // Set after the stats, so that they can't replace it.
        enemy.GetHitableObject().SetHealth(1e6f);
        EXPECT_TRUE(driver->WaitFor([&] { return rear.GetTarget() == &enemy.Object(); }, 5)) << name;
        Inspect(fmt::format("ranks-{}", name));
        // Taken off the field, so that the next kind is the one the rear has to find.
        enemy.Object().SetActive(false);
    }
}

TEST_F(RunTest, EnemiesWalkOverTheJointBetweenTwoStretchesOfGround) {
    Launch();
    Game().maxSpawnEnemy = 0;
    Tap("Battle.Start");
    FellCamps(1);
    ASSERT_TRUE(driver->WaitFor([] { return Game().GetLastSteppedGround() != nullptr; }));
    // The position is the middle of a stretch, so half a length further is its right edge. With a
    // middle at 30 and a length of 40, the joint would be at 50: an enemy starts at 52 and must
    // get past 49.
    const float joint = Game().GetLastSteppedGround()->Object().Position().x + Ground::kLength / 2;

    for (const auto& kind : Config::Get().stages[0].characterDataSO) {
        Enemy& enemy = *Game().Spawn<Enemy>(kind.characterStats.characterName, {joint + 2, kGroundY});
        enemy.SetStat(kind.characterStats);
        EXPECT_TRUE(driver->WaitFor([&] { return enemy.Object().Position().x < joint - 1; }, 5)) << enemy.Name();
        EXPECT_NEAR(enemy.Object().Position().y, kGroundY, 0.1f);
        enemy.Object().SetActive(false);
    }
}

// A shake asked for during another is dropped, neither queued nor merged. The 5 second one would
// otherwise still show after 0.6 seconds, when the amplitude must be back at 0 and a new shake is
// taken.
TEST_F(RunTest, AShakeRunsItsCourseBeforeAnotherIsTaken) {
    Launch();
    Game().ShakeCamera(0.5f, 2);
    Game().ShakeCamera(5, 9);
    EXPECT_EQ(Camera::Main()->shakeAmplitude, 2);
    driver->Wait(0.6f);
    EXPECT_EQ(Camera::Main()->shakeAmplitude, 0);
    Game().ShakeCamera(0.5f, 3);
    EXPECT_EQ(Camera::Main()->shakeAmplitude, 3);
}

}  // namespace
}  // namespace Brindlecove::Testing
