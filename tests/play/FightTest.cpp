/*
 * Sets up small fights with known distances and health, and compares the outcome with figures
 * worked out beforehand. Begin() opens each test; Field() then adds buddies and Dummy() or Send()
 * adds foes ahead of the hero. Results come back through Wounds(), HitsOn() and Numbers(), or
 * straight from the units. Time passes only through the driver, so anything a unit decides in its
 * own update needs at least one frame before it can be checked.
 */
#include "support/FightTest.h"
#include "engine/input/Finger.h"
#include "engine/ui/Image.h"
#include "gameplay/attacks/Bullet.h"
#include "gameplay/effects/BodyDetach.h"
#include "gameplay/effects/HealthBar.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "managers/BuddyManager.h"
#include "managers/StatHandler.h"

// The party's side of a fight: what its hits do, and how it marches.

namespace Brindlecove::Testing {
namespace {

using namespace Gameplay;
using namespace Managers;
using testing::ElementsAre;
using testing::FloatNear;

TEST_F(FightTest, AHitIsReducedShownAndStolenFrom) {
    Begin();
    HitableObject &foe = *Dummy(6).hitableObject, &hero = *Hero().hitableObject;
    foe.SetHealth(1000);
    foe.SetReduction(0.5f);
    // Half of 5 is 2.5: the foe loses the full fraction, down to 997.5, while the number on screen
    // shows only 2.
    foe.GetDamage(5);
    EXPECT_EQ(foe.health, 997.5f);
    EXPECT_THAT(Numbers(), ElementsAre("2"));

    hero.health = 10;
    Hero().SetLifeSteal(10);
    // 1495 is halved to 747.5, which leaves the foe 250 of 1000, a quarter of its bar. The hero
    // steals a tenth, 74.75, on top of its 10.
    foe.GetDamage(1495, true, &Hero());
    EXPECT_FLOAT_EQ(hero.health, 84.75f);
    EXPECT_EQ(foe.GetHealthBar()->healthBar->fill, 0.25f);

    // Healing stops at full health, however large the adjustment.
    hero.AdjustHealth(2 * kSturdy);
    EXPECT_EQ(hero.health, kSturdy);
    hero.AdjustHealth(-2 * kSturdy);
    EXPECT_TRUE(Game().isStart) << "an adjustment never kills";
}

TEST_F(FightTest, OnlyPoisonHurtsAUnitInMidCast) {
    Begin();
    Players& pig = Field("Pig");
    pig.UseSkill();
    // Lets the cast get under way. The blow of 20 is then ignored and the poison of 3 counts;
    // after the cast the same blow brings the total to 23.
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
    // Calls Dead() again from inside the death event, where a death not yet marked as done would
    // be announced twice. The counter keeps a failure from recursing for ever.
    health.OnDeath.Subscribe(ghoul, [&] {
        if (++deaths == 1) health.Dead();
    });
    health.GetPoisonDamage(kSturdy, nullptr);
    health.GetPoisonDamage(kSturdy, nullptr);
    health.GetDamage(1);
    health.Dead();
    EXPECT_EQ(deaths, 1);
    // Only the killing poison shows a number; what hits a dead unit shows none.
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
    // Taking the Pig off the field frees its bar for the next unit that is hurt.
    pig.Object().SetActive(false);

    Hero().hitableObject->GetDamage(1);
    // The rest has a meaning only if the hero got the very bar the Pig had worn.
    ASSERT_EQ(Hero().hitableObject->GetHealthBar(), bar);
    // Fielding a Pig again sets a unit up anew, and that must not release a bar which now belongs
    // to the hero.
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
    // Six attack and two health levels are added to the buddy's own level, so the two figures
    // below are worked out at different levels. The load also makes good the 10 damage.
    pig.LoadData(6, 2, {});
    const float attack = GetTotalBuddyATKGameplay(id, level + 6, GetTotalBuddyATK(id, level + 6));
    EXPECT_NEAR(pig.GetTotalDamage(), attack, 0.5f);
    EXPECT_NEAR(pig.hitableObject->health, GetTotalBuddyHPGameplay(id, level + 2, GetTotalBuddyHP(id, level + 2)),
                0.5f);
    EXPECT_EQ(pig.weaponSpriteRenderer->GetSprite(), pig.CharacterData().weaponGameplayIcon[1]);

    pig.SetBuff(StatType::BaseATK, 50, true);
    pig.SetBuff(StatType::BaseHP, 100, true);
    // A flat change of -3 would take the cooldown below zero; it stops at 0.
    pig.SetBuff(StatType::AttackCooldown, -3, false);
    EXPECT_NEAR(pig.GetTotalDamage(), attack * 1.5f, 0.5f);
    EXPECT_EQ(pig.hitableObject->maxHealth, pig.GetTotalHP() * 2);
    EXPECT_EQ(pig.GetAttackCooldown(), 0);

    pig.hitableObject->Dead();
    // The same object comes back. Its levels stay, so the attack is the one from before the buffs,
    // while the buffs are gone.
    ASSERT_EQ(&Field("Pig"), &pig);
    EXPECT_NEAR(pig.GetTotalDamage(), attack, 0.5f);
    EXPECT_EQ(pig.multAttackCooldown, 1);
}

TEST_F(FightTest, FlyersComeFirstAndTheHeroBesiegesWhileABuddyStands) {
    Begin();
    // Runs one frame first, since units pick their targets as the game updates.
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

    // The bat is the farthest of the three foes, yet it comes first, even with a camp open to
    // attack.
    Enemy& bat = Dummy(9, "BatFly");
    Game().EnableEnemyBaseCamp(0);
    EXPECT_EQ(targetOf(Hero()), &bat.Object());
    Players& rooster = Field("Rooster");
    EXPECT_EQ(targetOf(rooster), &bat.Object());
    // Now that the Rooster can deal with the bat, the hero turns to the camp.
    EXPECT_EQ(targetOf(Hero()), &Game().enemyBaseCamps[0]->Object());
}

TEST_F(FightTest, EveryBuddyLandsItsOwnDamage) {
    Begin();
    for (int i = 0; i < kBuddyCount; ++i) {
        const std::string name = EnumName(static_cast<BuddyId>(i));
        SCOPED_TRACE(name);
        Players& buddy = Field(name);
        // Puts the foe 0.4 beyond the buddy's range, but at most 6 ahead of it: range 2 gives 2.4,
        // range 8 gives 6. Dummy() counts from the hero, hence the difference of the two
        // positions.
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
        // Time for shots still in flight to end, so that none is left to hit the next buddy's foe.
        driver->Wait(3);
        EXPECT_FALSE(World::Get().Find<Bullet>());
    }
}

TEST_F(FightTest, ASwingHitsOnlyTheNearestOfThoseInItsReach) {
    Begin();
    // Measured from the Ox, the foes stand 1.8 and 3.2 ahead.
    const float front = X(Field("Ox")) - X(Hero());
    const Enemy &far = Dummy(front + 3.2f), &near = Dummy(front + 1.8f);
    driver->Wait(3);
    EXPECT_GT(Wounds(near), 0);
    EXPECT_EQ(Wounds(far), 0);
}

TEST_F(FightTest, AVolleyWeakensShotByShotAndACriticalHitAddsItsBonus) {
    Begin();
    // Levels the Rooster up until its bonus exceeds 2, so that a volley has at least three shots
    // to compare.
    while (StatHandler::GetTotalBuddyStat(BuddyId::Rooster, BuddyManager::Instance().GetBuddyLevel(BuddyId::Rooster),
                                          BonusStatType::ProjectilePlus) <= 2)
        BuddyManager::Instance().LevelUp(BuddyId::Rooster);
    Players& rooster = Field("Rooster");
    rooster.characterStats.critRate = 100;
    // With damage 40 and a bonus of 50 percent a critical hit does 60, and the volley lands 60, 30
    // and 20.
    const float crit = rooster.GetTotalDamage() * (1 + rooster.GetCritDamage() / 100);
    auto hits = HitsOn(Dummy(8), 3);
    // Keeps the first three hits and drops later ones. If there were fewer, the zeros filled in
    // would fail the match.
    hits.resize(3);
    EXPECT_THAT(hits, ElementsAre(FloatNear(crit, 0.1f), FloatNear(crit / 2, 0.1f), FloatNear(crit / 3, 0.1f)));
}

TEST_F(FightTest, AFingerOnTheFieldSteersTheHerosSlashes) {
    Begin();
    Hero().characterStats.range = 8;
    const Enemy& foe = Dummy(7);
    const auto slashAngle = [&] {
        // Clears the shots already in flight, so that the one found next was aimed after the
        // finger moved.
        for (const auto& shot : World::Get().FindAll<Bullet>()) shot->Object().SetActive(false);
        EXPECT_TRUE(driver->WaitFor([] { return World::Get().Find<Bullet>() != nullptr; }, 2));
        return World::Get().Find<Bullet>()->Object().Angle();
    };

    // Equal steps right and up from the muzzle make 45 degrees, which sends the slashes over the
    // foe's head.
    driver->Press(driver->PixelOf(Hero().rig->Part("Muzzle").Position() + Vec2{4, 4}));
    EXPECT_NEAR(slashAngle(), 45, 2);
    driver->Wait(2);
    EXPECT_EQ(Wounds(foe), 0);

    // Slides the finger, still down, onto the interface. There it must not steer, so the hero aims
    // level at the foe again, just as after the release.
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
    // Weight 50 halves the free pace of 3, and even 400 leaves the party 0.5.
    for (const auto& [weight, speed] : {std::pair{0.f, 3.f}, {50.f, 1.5f}, {400.f, 0.5f}}) {
        foe.weight = weight;
        // Lets the new weight take effect before the second that is measured.
        driver->Wait(0.1f);
        const float before = X(Hero());
        driver->Wait(1);
        EXPECT_NEAR(X(Hero()) - before, speed, 0.1f) << weight;
    }
}

}  // namespace
}  // namespace Brindlecove::Testing
