/*
 * Stages fights against single foes, crowds and guardians, and checks positions, layers, animation
 * states and damage after measured waits. Begin() or MeetGuardian() must come first; Send(),
 * Dummy() and Field() then add units, with a foe's place given as a distance ahead of the hero.
 * Units under fire are set to kSturdy health where they must outlast the measurement. Enemies and
 * shots are reused after death, so several tests check that nothing of an earlier life or target
 * stays behind.
 */
#include <set>

#include "gameplay/attacks/Bullet.h"
#include "gameplay/effects/HealthBar.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "managers/StatHandler.h"
#include "support/FightTest.h"

// The enemies' and the guardians' side of a fight: how they come, strike, are thrown about and die.

namespace Brindlecove::Testing {
namespace {

using namespace Gameplay;
using namespace Managers;
using Data::Config;
using testing::FloatNear;

TEST_F(FightTest, EveryEnemyComesAndStrikesAtTwiceItsCooldownWithTheStagesStrength) {
    constexpr int kStage = 5;
    Begin(kStage);
    for (const auto& data : Config::Get().enemies) {
        const std::string& name = data.characterStats.characterName;
        SCOPED_TRACE(name);
        // Clears the wounds of the previous enemy; otherwise the wait below would end before this
        // one had struck.
        Hero().hitableObject->SetHealth(kSturdy);
        Enemy& enemy = Send(name, 7);
        // Stage 5 health is expected at twice the table's value, and the attack below at one and a
        // half times.
        EXPECT_FLOAT_EQ(enemy.hitableObject->health, 2 * StatHandler::GetTotalEnemyHP(name, kStage));
        ASSERT_TRUE(driver->WaitFor([] { return Wounds(Hero()) > 0; }, 15));
        Inspect("enemy-" + name);

        // Counting starts right after a first strike and lasts four and a half periods of twice
        // the cooldown. With a cooldown of 1 that is 9 seconds, with strikes at 2, 4, 6 and 8; the
        // spare half period keeps small delays from changing the count.
        const auto hits = HitsOn(Hero(), 4.5f * 2 * data.characterStats.attackCooldown);
        EXPECT_EQ(hits.size(), 4);
        EXPECT_THAT(hits, testing::Each(FloatNear(1.5f * StatHandler::GetTotalEnemyATK(name, kStage), 0.1f)));
        EXPECT_GT(X(enemy), X(Hero()) + 1) << "nothing gets past the line";
        // The enemy must also stop close enough for the hero to hit back, give or take 0.6.
        EXPECT_LT(glm::distance(enemy.Object().Position(), Hero().Object().Position()),
                  Hero().CharacterData().characterStats.range + 0.6f);
        // It has to be gone before the next round, or its strikes would be counted among the next
        // enemy's.
        enemy.hitableObject->Dead();
        driver->Wait(1);
    }
}

TEST_F(FightTest, AnArchersLegsWalkForAsLongAsItMovesThoughItShoots) {
    Begin();
    const Enemy& archer = Send("ArcherRange", 5);
    // The legs have an animator of their own, so they can walk while the body's animator is in
    // Attack.
    const Animator& legs = *archer.rig->PartAnimator();
    driver->Wait(1);
    EXPECT_EQ(archer.anim->State(), "Attack");
    // Looks at the leg itself and not at a state name: a stride has to carry it past 15 degrees
    // within a second.
    const auto swings = [&] { return driver->WaitFor([&] { return archer.rig->Part("LegFront").Angle() > 15; }, 1); };
    EXPECT_TRUE(swings());
    driver->Wait(8);
    EXPECT_EQ(legs.State(), "Stand");
    EXPECT_FALSE(swings());
}

TEST_F(FightTest, StumpsHoldThePartyUpUntilTheLastOfThemFalls) {
    Begin();
    Players& pig = Field("Pig");
    pig.hitableObject->SetHealth(kSturdy);
    // Sets the party marching; without this there would be nothing for the stumps to hold up.
    Hero().isStop = false;
    const Enemy &first = Dummy(10, "StumpSentry"), &second = Dummy(10.2f, "StumpSentry");
    driver->Wait(12);
    Inspect("stumps");
    EXPECT_GT(Wounds(first) + Wounds(second), 0);
    first.hitableObject->Dead();
    driver->Wait(6);
    // The second stump stands only 0.2 behind the first. Had the first one's death released the
    // party, six seconds of marching would have closed the gap.
    EXPECT_GT(X(second), X(pig) + 1.2f);

    const float heldAt = X(Hero());
    second.hitableObject->Dead();
    driver->Wait(1);
    EXPECT_GT(X(Hero()), heldAt + 2);
}

/// Writes down the names of the triggers that its object is told it has entered.
struct TriggerWitness : Component {
    void OnTriggerEnter(SceneObject& other) override { entered.push_back(other.name); }
    std::vector<std::string> entered;
};

TEST_F(FightTest, AStumpsStopZoneHaltsTheHeroAndIsNoNewsToTheCrowdThatStandsInIt) {
    Begin();
    // Cleared first, so that finding it true below can only be the work of the stump's zone.
    Hero().isStop = false;
    const auto& bystander = Dummy(1.5f).Object().Add<TriggerWitness>();
    Dummy(3, "StumpSentry");
    driver->Wait(1);
    EXPECT_TRUE(Hero().isStop);
    EXPECT_THAT(bystander.entered, testing::Not(testing::Contains("Blocker")));
}

TEST_F(FightTest, NumbersThatPopTogetherStandApart) {
    Begin();
    const Enemy& foe = Dummy(4);
    for (int hit = 0; hit < 6; ++hit) foe.hitableObject->GetDamage(123);
    driver->Wait(0.25f);
    Inspect("numbers");
    std::vector<Rect> taken;
    for (const auto& number : World::Get().FindAll<TextPopOut>()) {
        const Vec2 at = number->textPopOut->Object().Position();
        // Each number's centre must lie outside a 2 by 1 box around every number already
        // collected. The count after the loop makes sure that all six were there to compare.
        for (const Rect& other : taken) EXPECT_FALSE(other.Contains(at));
        taken.push_back(Rect::Around(at, {2, 1}));
    }
    EXPECT_EQ(taken.size(), 6);
}

TEST_F(FightTest, NumbersKeepOffTheLabelOfTheCampBehindTheFight) {
    Begin();
    EnemyBaseCamp& camp = *Game().enemyBaseCamps.front();
    // The camp goes 7 ahead, just behind the two dummies, so that their numbers pop up near its
    // label.
    camp.Object().SetActive(true);
    camp.Object().SetPosition({X(Hero()) + 7, kGroundY});
    camp.GetHitableObject().SetHealth(kSturdy);
    Enemy &near = Dummy(4.6f), &far = Dummy(5.4f);
    const auto textRect = [](Label& label) {
        const Rect room = label.Object().WorldRect();
        // The text's size is in the label's own units, so it is scaled by the ratio of the label's
        // world size to its local size. In a label 200 wide that covers 2 in the world, text 100
        // wide becomes 1.
        return Rect::Around(room.Center(), label.TextSize() * room.Size() / label.Object().LocalRect().Size());
    };

    int overlaps = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // Every eighth frame puts two hits on each of three targets: 23 rounds in 180 frames, or
        // 138 numbers.
        if (frame % 8 == 0)
            for (HitableObject* target : {&camp.GetHitableObject(), near.hitableObject.Get(), far.hitableObject.Get()})
                for (int hit = 0; hit < 2; ++hit) target->GetDamage(1234);
        driver->RunFrame();
        Label& campLabel = *camp.GetHitableObject().GetHealthBar()->textHealth;
        for (const auto& number : World::Get().FindAll<TextPopOut>())
            if (number->textPopOut->Alpha() > 0.3f &&
                !textRect(*number->textPopOut).Intersection(textRect(campLabel)).IsEmpty())
                ++overlaps;
    }
    Inspect("numbers-by-a-camp");
    EXPECT_EQ(overlaps, 0);
}

TEST_F(FightTest, OnlyTheFarLaneOfACrowdMeetsTheFrontBuddyFaceToFace) {
    Begin();
    Players& pig = Field("Pig");
    pig.hitableObject->SetHealth(kSturdy);
    for (int i = 0; i < 9; ++i) Send("Skeleton", 4 + 0.8f * static_cast<float>(i)).hitableObject->SetHealth(kSturdy);
    driver->Wait(6);
    Inspect("crowd-at-the-front");

    const float pigAt = pig.rig->Object().Position().x;
    const int pigOrder = pig.rig->Group().sortingOrder;
    int drawnOver = 0;
    for (const auto& enemy : Game().enemyList) {
        // A higher sorting order is drawn on top. Skeletons drawn behind the Pig may overlap it;
        // only those in front of it have to keep clear.
        if (enemy->rig->Group().sortingOrder <= pigOrder) continue;
        ++drawnOver;
        // Clear of the Pig's figure, and of most of its weapon.
        EXPECT_GT(enemy->rig->Object().Position().x - pigAt, 2) << "a skeleton stands on the Pig";
    }
    // Without this the test would pass with no skeleton drawn in front at all.
    EXPECT_GT(drawnOver, 0);
}

TEST_F(FightTest, AnEnemyHopsOnlyBehindOneOfItsOwnLane) {
    Begin();
    Enemy &front = Send("Ghoul", 2), &behind = Send("Ghoul", 4);
    // A hop counts once the enemy is 0.2 off the ground, within three seconds.
    const auto hops = [&](const Enemy& enemy) {
        return driver->WaitFor([&] { return enemy.Object().Position().y > kGroundY + 0.2f; }, 3);
    };
    // The layer is the lane. It is set by hand after the spawn, so that the pair first stands in
    // different lanes and then shares one.
    front.Object().SetLayer(Layer::Enemy1);
    behind.Object().SetLayer(Layer::Enemy2);
    EXPECT_FALSE(hops(behind));
    // Moves it back to give it a fresh run-up at the one in front.
    behind.Object().Translate({2, 0});
    behind.Object().SetLayer(Layer::Enemy1);
    EXPECT_TRUE(hops(behind));
    EXPECT_FALSE(hops(front));
}

TEST_F(FightTest, OverlappingEffectsLeaveAnEnemyBackOnItsFeetInItsLane) {
    Begin();
    for (const char* name : {"Wolf", "StumpSentry"}) {
        SCOPED_TRACE(name);
        Enemy& enemy = Send(name, 9);
        const int lane = enemy.Object().Layer();
        enemy.ApplyStun(0.5f);
        enemy.ApplyAirborne(1);
        // At 0.7 seconds the stun of 0.5 has run out but the second in the air has not, so the
        // enemy must still count as stunned and hang 2 above the ground.
        driver->Wait(0.7f);
        EXPECT_NEAR(enemy.Object().Position().y, kGroundY + 2, 0.1f);
        EXPECT_TRUE(enemy.isStunned);
        enemy.ApplyAirborne(0.2f);
        driver->Wait(1);
        // The second knock lands 0.1 seconds in, before the first of 0.25 has ended. If it took
        // the layer of that moment for the lane, the enemy would not return to its own.
        for (int knock = 0; knock < 2; ++knock) {
            enemy.ApplyKnockback(0.25f);
            driver->Wait(0.1f);
        }
        driver->Wait(1.5f);
        EXPECT_EQ(enemy.Object().Layer(), lane);
        EXPECT_NEAR(enemy.Object().Position().y, kGroundY, 0.1f);
        EXPECT_FALSE(enemy.isStunned || enemy.isKnockback);
        enemy.hitableObject->Dead();
    }
}

TEST_F(FightTest, AnEnemyThatDiedInMidAirStartsItsNextLifeClean) {
    Begin();
    Enemy& wolf = Send("Wolf", 9);
    const float gravity = wolf.moveableObject->GetRigidbody().gravityScale;
    // Both effects would last far longer than this life, so whatever death fails to undo would
    // show in the next.
    wolf.ApplyAirborne(5);
    wolf.ApplyKnockback(5);
    wolf.SetBuff(StatType::AttackCooldown, 50, true);
    wolf.hitableObject->SetReduction(0.5f);
    wolf.hitableObject->GetDamage(1);
    driver->Wait(0.05f);
    wolf.hitableObject->Dead();

    // The spawn must hand back the very same object; on a fresh one the checks below would prove
    // nothing.
    ASSERT_EQ(Game().Spawn<Enemy>("Wolf", {X(Hero()) + 9, kGroundY}), &wolf);
    EXPECT_NE(wolf.Object().Layer(), Layer::EnemyNoCollide);
    EXPECT_EQ(wolf.moveableObject->GetRigidbody().gravityScale, gravity);
    EXPECT_EQ(wolf.rig->Object().Scale(), Vec2{1});
    EXPECT_EQ(wolf.allRenderers[0]->flashAmount, 0);
    EXPECT_EQ(wolf.GetStat(StatType::AttackCooldown), 1);
    EXPECT_EQ(wolf.hitableObject->reduction, 0);
    // The flash was reset, not switched off: a new hit has to light it again.
    wolf.hitableObject->GetDamage(1);
    EXPECT_GT(wolf.allRenderers[0]->flashAmount, 0);
    // Gives leftover timers time to act. The wolf must stay on the ground and come closer, neither
    // lifted nor pushed by the old effects.
    driver->Wait(0.5f);
    EXPECT_NEAR(wolf.Object().Position().y, kGroundY, 0.1f);
    EXPECT_LT(X(wolf), X(Hero()) + 9);
}

TEST_F(FightTest, AnEnemysShotWhoseTargetIsGoneIsPutBack) {
    Begin();
    Enemy& archer = Dummy(8, "ArcherRange");
    SceneObject& fallen = Field("Pig").Object();
    fallen.SetActive(false);
    // A target can be gone in two ways, inactive or null. The cast gives both entries of the list
    // one type, which the loop needs.
    for (SceneObject* target : {&fallen, static_cast<SceneObject*>(nullptr)}) {
        Bullet& shot = *Game().Spawn<Bullet>("archer-shot", archer.Object().Position());
        shot.ShootParabolicEnemy(target, archer, Side::Enemy);
        // Checked with no frame in between, so the shot must be put back within the call itself.
        EXPECT_FALSE(shot.IsLive());
    }
}

TEST_F(FightTest, TheGuardianKeepsItsWoundsAndBothShootsAndStrikes) {
    Guardian& guardian = MeetGuardian(250);
    const BossStat stat = GuardianManager::Instance().GetBossStat();
    EXPECT_EQ(guardian.hitableObject->maxHealth, stat.health);
    EXPECT_EQ(Wounds(guardian), 250);
    guardian.hitableObject->GetDamage(99.9f);
    guardian.hitableObject->GetPoisonDamage(99.5f, nullptr);
    // A hit of 99.9 counts as 99 while poison of 99.5 counts as 100, which with the 250 from
    // before makes 449.
    EXPECT_EQ(GuardianManager::Instance().Data().damageProgress, 250 + 99 + 100);

    const auto sallies = [&] { return guardian.State() == Guardian::BossState::Attack1; };
    // Stops 0.2 seconds short of the limit, so that a sally exactly on time does not fail the
    // check.
    EXPECT_FALSE(driver->WaitFor(sallies, Guardian::kMeleeDisableTime - 0.2f));
    const float home = X(guardian);
    const auto hits = HitsOn(Hero(), 120);
    // The set drops repeats: over two minutes both strengths must turn up, and no third value.
    EXPECT_THAT(std::set(hits.begin(), hits.end()), testing::UnorderedElementsAre(stat.attack, stat.attackSecond));
    EXPECT_LT(X(Hero()), home - 5) << "the blocker holds the party while the guardian walks";

    // A Ref turns false once its object is gone, so it can be asked after the reset, when a plain
    // reference would dangle.
    const Ref<SceneObject> body = guardian.Object(), blocker = guardian.blocker;
    Hero().hitableObject->Dead();
    Game().ResetGame();
    driver->Wait(0.1f);
    EXPECT_FALSE(body || blocker || Hero().isStop);
}

TEST_F(FightTest, TheFrontBuddyCanReachEveryGuardian) {
    for (int beaten = 0; beaten < std::ssize(Config::Get().guardians); ++beaten) {
        // The game has to be closed before the save is patched, since beatenCount decides which
        // guardian the next launch brings.
        Quit();
        profile.PatchSave("GuardianPlayerData", {{"beatenCount", beaten}});
        Guardian& guardian = MeetGuardian(0);
        Players& pig = Field("Pig");
        pig.hitableObject->SetHealth(kSturdy);
        const float home = X(guardian);
        // All three together mean the barrage: the party is halted, the guardian has not left its
        // place, and a shot is in the air.
        ASSERT_TRUE(
            driver->WaitFor([&] { return Hero().isStop && X(guardian) == home && World::Get().Find<Bullet>(); }));
        driver->Wait(0.25f);
        EXPECT_EQ(pig.GetTarget(), &guardian.Object());
        Inspect("barrage-" + guardian.Name());
        ASSERT_TRUE(driver->WaitFor([&] { return guardian.anim->State() == "Strike"; }, 200));
        driver->Wait(0.5f);
        Inspect("strike-" + guardian.Name());
        // MeetGuardian(0) started it unhurt, so any wound was dealt in this fight.
        EXPECT_GT(Wounds(guardian), 0);
    }
}

TEST_F(FightTest, AGuardianWhoseSavedWoundsExceedItsHealthCanStillBeBeaten) {
    Guardian& guardian = MeetGuardian(1'000'000'000);
    // Saved wounds beyond its full health leave it 1 point instead of none, so one more hit can
    // still win the fight and be counted.
    EXPECT_EQ(guardian.hitableObject->health, 1);
    guardian.hitableObject->GetDamage(1);
    EXPECT_EQ(GuardianManager::Instance().Data().beatenCount, 1);
    EXPECT_FALSE(guardian.blocker->IsActive());
}

}  // namespace
}  // namespace Brindlecove::Testing
