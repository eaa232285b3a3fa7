#include <set>

#include "data/Config.h"
#include "engine/input/Finger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/attacks/Bullet.h"
#include "gameplay/attacks/UnitAttacks.h"
#include "gameplay/effects/BodyDetach.h"
#include "gameplay/effects/HealthBar.h"
#include "gameplay/effects/TextPopOut.h"
#include "gameplay/enemies/Guardian.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "gameplay/run/GameManager.h"
#include "managers/BuddyManager.h"
#include "managers/StatHandler.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {
namespace {

using namespace Gameplay;
using namespace Managers;
using Data::Config;
using testing::ElementsAre;
using testing::FloatNear;

constexpr float kSturdy = 100000;

/// A run on an empty road, with a hero who stands still and holds his hand until a test says otherwise.
class FightTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static Players& Hero() { return *Game().monkeyPlayer; }
    static float X(const Component& thing) { return thing.Object().Position().x; }
    static float Wounds(const Fighter& fighter) {
        return fighter.hitableObject->maxHealth - fighter.hitableObject->health;
    }

    void Begin(int stage = 0) {
        profile.PatchSave("BuddyGameplayData", {{"Buddies", nlohmann::json::array()}, {"CurrentStage", stage}});
        Launch();
        Game().DisableAllEnemyBaseCamps();
        Game().SetIsStart(true);
        Hero().isStop = true;
        Hero().characterStats.range = 0;
        Hero().hitableObject->SetHealth(kSturdy);
        driver->Wait(2);
    }

    static Enemy& Send(const std::string& name, float ahead) {
        Enemy& enemy = *Game().Spawn<Enemy>(name, {X(Hero()) + ahead, kGroundY});
        enemy.SetStat(Data::FindCharacter(Config::Get().enemies, name)->characterStats);
        Game().AddEnemy(enemy);
        return enemy;
    }

    /// One that neither moves, strikes nor dies.
    static Enemy& Dummy(float ahead, const std::string& name = "Skeleton") {
        Enemy& enemy = Send(name, ahead);
        enemy.hitableObject->SetHealth(kSturdy);
        enemy.characterStats.range = 0;
        if (enemy.moveableObject) enemy.moveableObject->SetSpeedMultiplier(0);
        return enemy;
    }

    /// At the front of the formation, with no critical hits.
    static Players& Field(const std::string& name) {
        Players& buddy = *Game().SpawnBuddies(name, Game().buddiestPos.back()->Position().x)->Get<Players>();
        buddy.characterStats.critRate = 0;
        return buddy;
    }

    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (const auto& number : World::Get().FindAll<TextPopOut>()) texts.push_back(number->textPopOut->Text());
        return texts;
    }

    /// The damage of each hit that a fighter takes in that time.
    std::vector<float> HitsOn(Fighter& fighter, float seconds) {
        std::vector<float> hits;
        Entity witness;
        fighter.hitableObject->OnHit.Subscribe(witness, [&, before = Wounds(fighter)]() mutable {
            hits.push_back(Wounds(fighter) - before);
            before = Wounds(fighter);
        });
        driver->Wait(seconds);
        return hits;
    }

    Guardian& MeetGuardian(int damageProgress) {
        profile.PatchSave("GuardianPlayerData", {{"damageProgress", damageProgress}});
        Launch();
        Game().StartBoss();
        Hero().characterStats.range = 0;
        Hero().hitableObject->SetHealth(kSturdy);
        driver->Wait(0.1f);
        return *World::Get().Find<Guardian>();
    }
};

TEST_F(FightTest, AHitIsReducedShownAndStolenFrom) {
    Begin();
    HitableObject &foe = *Dummy(6).hitableObject, &hero = *Hero().hitableObject;
    foe.SetHealth(1000);
    foe.SetReduction(0.5f);
    foe.GetDamage(5);
    EXPECT_EQ(foe.health, 997.5f);
    EXPECT_THAT(Numbers(), ElementsAre("2"));

    hero.health = 10;
    Hero().SetLifeSteal(10);
    foe.GetDamage(1495, true, &Hero());
    EXPECT_FLOAT_EQ(hero.health, 84.75f);
    EXPECT_EQ(foe.GetHealthBar()->healthBar->fill, 0.25f);

    hero.AdjustHealth(2 * kSturdy);
    EXPECT_EQ(hero.health, kSturdy);
    hero.AdjustHealth(-2 * kSturdy);
    EXPECT_TRUE(Game().isStart) << "an adjustment never kills";
}

TEST_F(FightTest, OnlyPoisonHurtsAUnitInMidCast) {
    Begin();
    Players& pig = Field("Pig");
    pig.UseSkill();
    driver->Wait(0.1f);
    pig.hitableObject->GetDamage(20);
    pig.hitableObject->GetPoisonDamage(3, nullptr);
    EXPECT_EQ(Wounds(pig), 3);

    driver->Wait(pig.GetAnimationSkillDuration());
    pig.hitableObject->GetDamage(20);
    EXPECT_EQ(Wounds(pig), 23);
}

TEST_F(FightTest, AnEnemyDiesAndPaysOnce) {
    Begin();
    Enemy& ghoul = Send("Ghoul", 6);
    HitableObject& health = *ghoul.hitableObject;
    int deaths = 0;
    health.OnDeath.Subscribe(ghoul, [&] {
        if (++deaths == 1) health.Dead();
    });
    health.GetPoisonDamage(kSturdy, nullptr);
    health.GetPoisonDamage(kSturdy, nullptr);
    health.GetDamage(1);
    health.Dead();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Numbers().size(), 1);
    EXPECT_EQ(World::Get().FindAll<BodyDetach>().size(), ghoul.allRenderers.size() - 1) << "all but the mouth";

    driver->Wait(4);
    EXPECT_EQ(Game().coin, ghoul.characterStats.coinReward);
    EXPECT_FALSE(World::Get().Find<BodyDetach>());
    EXPECT_FALSE(World::Get().Find<HealthBar>());
}

TEST_F(FightTest, ARemovedBuddyDoesNotTakeBackTheBarThatAnotherNowWears) {
    Begin();
    Players& pig = Field("Pig");
    pig.hitableObject->GetDamage(1);
    const HealthBar* bar = pig.hitableObject->GetHealthBar();
    pig.Object().SetActive(false);

    Hero().hitableObject->GetDamage(1);
    ASSERT_EQ(Hero().hitableObject->GetHealthBar(), bar);
    Field("Pig");
    EXPECT_TRUE(bar->IsLive());
    EXPECT_EQ(bar->Owner(), Hero().hitableObject.Get());
}

TEST_F(FightTest, ABuddyGrowsWithItsLevelsAndBuffsEndWithItsLife) {
    using namespace StatHandler;
    Begin();
    Players& pig = Field("Pig");
    const BuddyId id = BuddyId::Pig;
    const int level = pig.GetLevelThisBuddy();
    EXPECT_NEAR(pig.GetTotalDamage(), GetTotalBuddyATK(id), 0.5f);
    EXPECT_NEAR(pig.hitableObject->health, GetTotalBuddyHP(id), 0.5f);

    pig.hitableObject->GetDamage(10);
    pig.LoadData(6, 2, {});
    const float attack = GetTotalBuddyATKGameplay(id, level + 6, GetTotalBuddyATK(id, level + 6));
    EXPECT_NEAR(pig.GetTotalDamage(), attack, 0.5f);
    EXPECT_NEAR(pig.hitableObject->health, GetTotalBuddyHPGameplay(id, level + 2, GetTotalBuddyHP(id, level + 2)),
                0.5f);
    EXPECT_EQ(pig.weaponSpriteRenderer->GetSprite(), pig.CharacterData().weaponGameplayIcon[1]);

    pig.SetBuff(StatType::BaseATK, 50, true);
    pig.SetBuff(StatType::BaseHP, 100, true);
    pig.SetBuff(StatType::AttackCooldown, -3, false);
    EXPECT_NEAR(pig.GetTotalDamage(), attack * 1.5f, 0.5f);
    EXPECT_EQ(pig.hitableObject->maxHealth, pig.GetTotalHP() * 2);
    EXPECT_EQ(pig.GetAttackCooldown(), 0);

    pig.hitableObject->Dead();
    ASSERT_EQ(&Field("Pig"), &pig);
    EXPECT_NEAR(pig.GetTotalDamage(), attack, 0.5f);
    EXPECT_EQ(pig.multAttackCooldown, 1);
}

TEST_F(FightTest, FlyersComeFirstAndTheHeroBesiegesWhileABuddyStands) {
    Begin();
    const auto targetOf = [&](const Players& unit) {
        driver->RunFrame();
        return unit.GetTarget();
    };
    Dummy(7);
    Enemy& near = Dummy(5);
    Hero().SetBuff(StatType::Range, 5000, true);
    EXPECT_EQ(targetOf(Hero()), nullptr) << "a percentage does not widen the circle";
    Hero().SetBuff(StatType::Range, 100, false);
    EXPECT_EQ(targetOf(Hero()), &near.Object());

    Enemy& bat = Dummy(9, "BatFly");
    Game().EnableEnemyBaseCamp(0);
    EXPECT_EQ(targetOf(Hero()), &bat.Object());
    Players& rooster = Field("Rooster");
    EXPECT_EQ(targetOf(rooster), &bat.Object());
    EXPECT_EQ(targetOf(Hero()), &Game().enemyBaseCamps[0]->Object());
}

TEST_F(FightTest, EveryBuddyLandsItsOwnDamage) {
    Begin();
    for (int i = 0; i < kBuddyCount; ++i) {
        const std::string name = EnumName(static_cast<BuddyId>(i));
        SCOPED_TRACE(name);
        Players& buddy = Field(name);
        Enemy& foe = Dummy(X(buddy) - X(Hero()) + std::min(buddy.characterStats.range + 0.4f, 6.f));
        ASSERT_TRUE(driver->WaitFor([&] { return Wounds(foe) > 0; }, 3));
        // What the two mages throw does its harm as an area.
        if (name != "Dragon" && name != "Snake") {
            EXPECT_EQ(Wounds(foe), buddy.GetTotalDamage());
        }
        driver->Wait(0.05f);
        Inspect("blow-" + name);
        buddy.Object().SetActive(false);
        foe.Object().SetActive(false);
        driver->Wait(3);
        EXPECT_FALSE(World::Get().Find<Bullet>());
    }
}

TEST_F(FightTest, ASwingHitsOnlyTheNearestOfThoseInItsReach) {
    Begin();
    const float front = X(Field("Ox")) - X(Hero());
    const Enemy &far = Dummy(front + 3.2f), &near = Dummy(front + 1.8f);
    driver->Wait(3);
    EXPECT_GT(Wounds(near), 0);
    EXPECT_EQ(Wounds(far), 0);
}

TEST_F(FightTest, AVolleyWeakensShotByShotAndACriticalHitAddsItsBonus) {
    Begin();
    while (StatHandler::GetTotalBuddyStat(BuddyId::Rooster, BuddyManager::Instance().GetBuddyLevel(BuddyId::Rooster),
                                          BonusStatType::ProjectilePlus) <= 2)
        BuddyManager::Instance().LevelUp(BuddyId::Rooster);
    Players& rooster = Field("Rooster");
    rooster.characterStats.critRate = 100;
    const float crit = rooster.GetTotalDamage() * (1 + rooster.GetCritDamage() / 100);
    auto hits = HitsOn(Dummy(8), 3);
    hits.resize(3);
    EXPECT_THAT(hits, ElementsAre(FloatNear(crit, 0.1f), FloatNear(crit / 2, 0.1f), FloatNear(crit / 3, 0.1f)));
}

TEST_F(FightTest, AFingerOnTheFieldSteersTheHerosSlashes) {
    Begin();
    Hero().characterStats.range = 8;
    const Enemy& foe = Dummy(7);
    const auto slashAngle = [&] {
        for (const auto& shot : World::Get().FindAll<Bullet>()) shot->Object().SetActive(false);
        EXPECT_TRUE(driver->WaitFor([] { return World::Get().Find<Bullet>() != nullptr; }, 2));
        return World::Get().Find<Bullet>()->Object().Angle();
    };

    driver->Press(driver->PixelOf(Hero().rig->Part("Muzzle").Position() + Vec2{4, 4}));
    EXPECT_NEAR(slashAngle(), 45, 2);
    driver->Wait(2);
    EXPECT_EQ(Wounds(foe), 0);

    driver->Move(Vec2(options.window.x ? options.window : glm::ivec2{540, 1170}) * Vec2{0.5f, 0.9f});
    ASSERT_TRUE(Finger::Get().IsOverInterface());
    EXPECT_NEAR(slashAngle(), 0, 5);
    driver->Release();
    EXPECT_NEAR(slashAngle(), 0, 5);
    driver->Wait(0.5f);
    EXPECT_GT(Wounds(foe), 0);
}

TEST_F(FightTest, ThePartyKeepsItsRanksAndIsSlowedByTheWeightInFront) {
    Begin();
    const Players &rear = Field("Rabbit"), &front = Field("Pig");
    Hero().isStop = false;
    driver->Wait(4);
    EXPECT_NEAR(X(rear), Game().buddiestPos[1]->Position().x, 0.2f);
    EXPECT_NEAR(X(front), Game().buddiestPos[2]->Position().x, 0.2f);

    Enemy& foe = Dummy(X(front) - X(Hero()) + 4);
    for (const auto& [weight, speed] : {std::pair{0.f, 3.f}, {50.f, 1.5f}, {400.f, 0.5f}}) {
        foe.weight = weight;
        driver->Wait(0.1f);
        const float before = X(Hero());
        driver->Wait(1);
        EXPECT_NEAR(X(Hero()) - before, speed, 0.1f) << weight;
    }
}

TEST_F(FightTest, EveryEnemyComesAndStrikesAtTwiceItsCooldownWithTheStagesStrength) {
    constexpr int kStage = 5;
    Begin(kStage);
    for (const auto& data : Config::Get().enemies) {
        const std::string& name = data.characterStats.characterName;
        SCOPED_TRACE(name);
        Hero().hitableObject->SetHealth(kSturdy);
        Enemy& enemy = Send(name, 7);
        EXPECT_FLOAT_EQ(enemy.hitableObject->health, 2 * StatHandler::GetTotalEnemyHP(name, kStage));
        ASSERT_TRUE(driver->WaitFor([] { return Wounds(Hero()) > 0; }, 15));
        Inspect("enemy-" + name);

        const auto hits = HitsOn(Hero(), 4.5f * 2 * data.characterStats.attackCooldown);
        EXPECT_EQ(hits.size(), 4);
        EXPECT_THAT(hits, testing::Each(FloatNear(1.5f * StatHandler::GetTotalEnemyATK(name, kStage), 0.1f)));
        EXPECT_GT(X(enemy), X(Hero()) + 1) << "nothing gets past the line";
        EXPECT_LT(glm::distance(enemy.Object().Position(), Hero().Object().Position()),
                  Hero().CharacterData().characterStats.range + 0.6f);
        enemy.hitableObject->Dead();
        driver->Wait(1);
    }
}

TEST_F(FightTest, AnArchersLegsWalkForAsLongAsItMovesThoughItShoots) {
    Begin();
    const Enemy& archer = Send("ArcherRange", 5);
    const Animator& legs = *archer.rig->PartAnimator();
    driver->Wait(1);
    EXPECT_EQ(archer.anim->State(), "Attack");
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
    Hero().isStop = false;
    const Enemy &first = Dummy(10, "StumpSentry"), &second = Dummy(10.2f, "StumpSentry");
    driver->Wait(12);
    Inspect("stumps");
    EXPECT_GT(Wounds(first) + Wounds(second), 0);
    first.hitableObject->Dead();
    driver->Wait(6);
    EXPECT_GT(X(second), X(pig) + 1.2f);

    const float heldAt = X(Hero());
    second.hitableObject->Dead();
    driver->Wait(1);
    EXPECT_GT(X(Hero()), heldAt + 2);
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
        for (const Rect& other : taken) EXPECT_FALSE(other.Contains(at));
        taken.push_back(Rect::Around(at, {2, 1}));
    }
    EXPECT_EQ(taken.size(), 6);
}

TEST_F(FightTest, AnEnemyHopsOnlyBehindOneOfItsOwnLane) {
    Begin();
    Enemy &front = Send("Ghoul", 2), &behind = Send("Ghoul", 4);
    const auto hops = [&](const Enemy& enemy) {
        return driver->WaitFor([&] { return enemy.Object().Position().y > kGroundY + 0.2f; }, 3);
    };
    front.Object().layer = Layer::Enemy1;
    behind.Object().layer = Layer::Enemy2;
    EXPECT_FALSE(hops(behind));
    behind.Object().Translate({2, 0});
    behind.Object().layer = Layer::Enemy1;
    EXPECT_TRUE(hops(behind));
    EXPECT_FALSE(hops(front));
}

TEST_F(FightTest, OverlappingEffectsLeaveAnEnemyBackOnItsFeetInItsLane) {
    Begin();
    for (const char* name : {"Wolf", "StumpSentry"}) {
        SCOPED_TRACE(name);
        Enemy& enemy = Send(name, 9);
        const int lane = enemy.Object().layer;
        enemy.ApplyStun(0.5f);
        enemy.ApplyAirborne(1);
        driver->Wait(0.7f);
        EXPECT_NEAR(enemy.Object().Position().y, kGroundY + 2, 0.1f);
        EXPECT_TRUE(enemy.isStunned);
        enemy.ApplyAirborne(0.2f);
        driver->Wait(1);
        for (int knock = 0; knock < 2; ++knock) {
            enemy.ApplyKnockback(0.25f);
            driver->Wait(0.1f);
        }
        driver->Wait(1.5f);
        EXPECT_EQ(enemy.Object().layer, lane);
        EXPECT_NEAR(enemy.Object().Position().y, kGroundY, 0.1f);
        EXPECT_FALSE(enemy.isStunned || enemy.isKnockback);
        enemy.hitableObject->Dead();
    }
}

TEST_F(FightTest, AnEnemyThatDiedInMidAirStartsItsNextLifeClean) {
    Begin();
    Enemy& wolf = Send("Wolf", 9);
    const float gravity = wolf.moveableObject->GetRigidbody().gravityScale;
    wolf.ApplyAirborne(5);
    wolf.ApplyKnockback(5);
    wolf.SetBuff(StatType::AttackCooldown, 50, true);
    wolf.hitableObject->SetReduction(0.5f);
    wolf.hitableObject->GetDamage(1);
    driver->Wait(0.05f);
    wolf.hitableObject->Dead();

    ASSERT_EQ(Game().Spawn<Enemy>("Wolf", {X(Hero()) + 9, kGroundY}), &wolf);
    EXPECT_NE(wolf.Object().layer, Layer::EnemyNoCollide);
    EXPECT_EQ(wolf.moveableObject->GetRigidbody().gravityScale, gravity);
    EXPECT_EQ(wolf.rig->Object().Scale(), Vec2{1});
    EXPECT_EQ(wolf.allRenderers[0]->flashAmount, 0);
    EXPECT_EQ(wolf.GetStat(StatType::AttackCooldown), 1);
    EXPECT_EQ(wolf.hitableObject->reduction, 0);
    wolf.hitableObject->GetDamage(1);
    EXPECT_GT(wolf.allRenderers[0]->flashAmount, 0);
    driver->Wait(0.5f);
    EXPECT_NEAR(wolf.Object().Position().y, kGroundY, 0.1f);
    EXPECT_LT(X(wolf), X(Hero()) + 9);
}

TEST_F(FightTest, AnEnemysShotWhoseTargetIsGoneIsPutBack) {
    Begin();
    Enemy& archer = Dummy(8, "ArcherRange");
    SceneObject& fallen = Field("Pig").Object();
    fallen.SetActive(false);
    for (SceneObject* target : {&fallen, static_cast<SceneObject*>(nullptr)}) {
        Bullet& shot = *Game().Spawn<Bullet>("archer-shot", archer.Object().Position());
        shot.ShootParabolicEnemy(target, archer, Side::Enemy);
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
    EXPECT_EQ(GuardianManager::Instance().Data().damageProgress, 250 + 99 + 100);

    const auto sallies = [&] { return guardian.State() == Guardian::BossState::Attack1; };
    EXPECT_FALSE(driver->WaitFor(sallies, Guardian::kMeleeDisableTime - 0.2f));
    const float home = X(guardian);
    const auto hits = HitsOn(Hero(), 120);
    EXPECT_THAT(std::set(hits.begin(), hits.end()), testing::UnorderedElementsAre(stat.attack, stat.attackSecond));
    EXPECT_LT(X(Hero()), home - 5) << "the blocker holds the party while the guardian walks";

    const Ref<SceneObject> body = guardian.Object(), blocker = guardian.blocker;
    Hero().hitableObject->Dead();
    Game().ResetGame();
    driver->Wait(0.1f);
    EXPECT_FALSE(body || blocker || Hero().isStop);
}

TEST_F(FightTest, TheFrontBuddyCanReachEveryGuardian) {
    for (int beaten = 0; beaten < std::ssize(Config::Get().guardians); ++beaten) {
        Quit();
        profile.PatchSave("GuardianPlayerData", {{"beatenCount", beaten}});
        Guardian& guardian = MeetGuardian(0);
        Players& pig = Field("Pig");
        pig.hitableObject->SetHealth(kSturdy);
        const float home = X(guardian);
        ASSERT_TRUE(
            driver->WaitFor([&] { return Hero().isStop && X(guardian) == home && World::Get().Find<Bullet>(); }));
        driver->Wait(0.25f);
        EXPECT_EQ(pig.GetTarget(), &guardian.Object());
        Inspect("barrage-" + guardian.Name());
        ASSERT_TRUE(driver->WaitFor([&] { return guardian.anim->State() == "Strike"; }, 200));
        driver->Wait(0.5f);
        Inspect("strike-" + guardian.Name());
        EXPECT_GT(Wounds(guardian), 0);
    }
}

TEST_F(FightTest, AGuardianWhoseSavedWoundsExceedItsHealthCanStillBeBeaten) {
    Guardian& guardian = MeetGuardian(1'000'000'000);
    EXPECT_EQ(guardian.hitableObject->health, 1);
    guardian.hitableObject->GetDamage(1);
    EXPECT_EQ(GuardianManager::Instance().Data().beatenCount, 1);
    EXPECT_FALSE(guardian.blocker->IsActive());
}

}  // namespace
}  // namespace Brindlecove::Testing
