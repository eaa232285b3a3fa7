/*
 * Casts the skills of the hero and the buddies at dummies, and compares the health lost or gained
 * with numbers worked out from the configuration. A usual test fields a buddy, places dummies
 * ahead of it, casts, waits, and then counts by name what is still out of the pool. The order
 * matters: dummies are placed relative to the buddy fielded last, and the power is read from that
 * buddy too. Several tests send a fighter back and take it out again, to show that nothing from
 * its former life clings to it.
 */
#include "gameplay/attacks/IAttack.h"
#include "gameplay/skills/Arena.h"
#include "gameplay/skills/FireField.h"
#include "gameplay/skills/IronSlam.h"
#include "gameplay/skills/PoisonExposion.h"
#include "gameplay/skills/ShadowPounce.h"
#include "managers/HeroManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::Testing {
namespace {

using enum BuddyId;
using SkillTest = Arena;

/// Sums of damage are taken from a dummy's large health, which costs them some precision.
constexpr float kRounding = 0.2f;

// Near 100000 a float moves in steps of 1/128, so several hits together stay well within
// kRounding.
TEST_F(SkillTest, EachDealsItsPower) {
    struct Row {
        BuddyId buddy;
        const char* weapon;
        float (Arena::*power)() const;
        /// To each of two enemies, in multiples of the power.
        float first, second;
    };
    for (const Row& row : {Row{Pig, "IronMaul", &Arena::HealthPower, 1, 0}, Row{Ox, "Axe", &Arena::HealthPower, 1, 1},
                           // Its first bite comes before anybody is inside.
                           Row{Dragon, "FrostBall", &Arena::HealthPower, 4, 4},
                           // The mist marks as it rises, and so doubles its own hit.
                           Row{Snake, "PoisonDart", &Arena::DamagePower, 2, 2}}) {
        SCOPED_TRACE(row.weapon);
        Field(row.buddy, 5);
        const Enemy &first = Dummy(2), &second = Dummy(3.5f);
        CastUntil(row.weapon);
        Wait(6);
        EXPECT_NEAR(Lost(first), row.first * (this->*row.power)(), kRounding);
        EXPECT_NEAR(Lost(second), row.second * (this->*row.power)(), kRounding);
        // Comes after the checks, because they read the health of the dummies and the buddy that
        // this sends back.
        Clear();
        EXPECT_EQ(Out(row.weapon), 0);
    }
}

TEST_F(SkillTest, TheMaulOfARefieldedPigLiesInWaitForFiveSeconds) {
    Field(Pig).Object().SetActive(false);
    Field(Pig);
    // Waits for nothing, so that the measurement starts with the cast. A maul that never appeared
    // would measure about 0 and fail.
    Cast(0);
    EXPECT_NEAR(SecondsWhile([] { return Out("IronMaul") > 0; }), 5, 0.05f);
}

TEST_F(SkillTest, TheAxeTossesEnemiesUpAndTheyComeDown) {
    Field(Ox);
    const Enemy& enemy = Dummy(3);
    Cast(0.5f);
    EXPECT_NEAR(enemy.Object().Position().y, kGroundY + 2, 0.1f);
    // The toss is already half a second old. With a bonus of 1, the landing is checked 2.2 seconds
    // after the cast.
    Wait(0.5f + buddy->GetBonusStat(BonusStatType::AirborneTime) + 0.2f);
    EXPECT_NEAR(enemy.Object().Position().y, kGroundY, 0.1f);
}

TEST_F(SkillTest, EveryFeatherThatHitsDealsThePower) {
    Field(Rooster, 5);
    Cast();
    EXPECT_EQ(Out("RoosterSkill"), 0) << "with no target";

    Enemy& enemy = Dummy(5);
    int hits = 0;
    enemy.hitableObject->OnHit.Subscribe(enemy, [&] { ++hits; });
    Cast(3);
    // Needed because the next check would also hold for 0 hits and no damage.
    EXPECT_GT(hits, 2);
    EXPECT_NEAR(Lost(enemy), hits * DamagePower(), kRounding);
    EXPECT_EQ(Out("RoosterSkill"), 0);
}

TEST_F(SkillTest, ThePouncePoisonsAllNearTheTargetAndKillsAtMostDoubleIt) {
    auto& pounce = *Field(Rat, 5).Object().Get<ShadowPounce>();
    // Far more kills than needed: the bonus stops at twice the power, and the check below fails if
    // it grows on.
    for (int kill = 0; kill < 150; ++kill) pounce.IncreaseDamage();
    const Enemy &target = Dummy(4), &neighbour = Dummy(6), &distant = Dummy(9);
    CastUntil("Dagger");
    // Read in the frame of the strike, when a single share of poison has landed: 5 percent of
    // 100000 is 5000, on top of the doubled power.
    for (const Enemy* struck : {&target, &neighbour})
        EXPECT_NEAR(Lost(*struck), 2 * DamagePower() + 0.05f * kDummyHealth, kRounding);
    EXPECT_EQ(Lost(distant), 0);
    Wait(10);
    EXPECT_EQ(Out("Dagger") + Out("PoisonDebuff"), 0);
}

TEST_F(SkillTest, PoisonDoesNotFollowAnEnemyIntoItsNextLife) {
    Field(Rat);
    Evolve(3);
    Enemy& victim = Dummy(4);
    CastUntil("Dagger");
    victim.Object().SetActive(false);
    // The pool must hand out the very same object, or the check for leftover poison would prove
    // nothing. Dummy gives it full health, so its loss starts from 0.
    ASSERT_EQ(&Dummy(4), &victim);
    Wait(3);
    EXPECT_EQ(Lost(victim), 0);
}

TEST_F(SkillTest, TheMistMarksLatecomersOnceAndOnlyTheSlownessWearsOff) {
    Field(Snake);
    Cast(2);
    const Enemy& late = Dummy(12);
    Wait(1);
    // An effect of 30 gives 1.3; a second mark would push it higher.
    EXPECT_FLOAT_EQ(late.multAttackCooldown, 1 + buddy->GetBonusStat(BonusStatType::VenomEffect) / 100);
    Wait(13);
    EXPECT_FLOAT_EQ(late.multAttackCooldown, 1);
    // The slowness is gone, but the mark stays: a reduction of -1 still means double damage.
    EXPECT_EQ(late.hitableObject->reduction, -1);
    EXPECT_EQ(Out("PoisonDart") + Out("SetBuffDebuff") + Out("VenomMark"), 0);
}

TEST_F(SkillTest, TheBlessingHealsAtOnceAndThenEachSecond) {
    Field(Rabbit, 5);
    Hero().hitableObject->SetHealth(kDummyHealth);
    // Health of 1 under a maximum of 100000 leaves room for the healing, which would otherwise be
    // cut off at the maximum.
    Wound(Hero());
    const float share = Numbers().percentageDamageSkill / 100 * buddy->GetTotalHP();
    // A tick is due for each second begun: a bonus of 1.5 makes 3.5 seconds, and so 4 ticks.
    const float ticks = std::ceil(2 + buddy->GetBonusStat(BonusStatType::HealingDuration));
    // Suffers counts healing below 0, hence the minus. The 0.9 seconds end before the first tick,
    // so only the immediate healing is measured. The upgrade counts once, although the attack
    // level is 5.
    EXPECT_FLOAT_EQ(-Suffers(Hero(), [&] { Cast(0.9f); }),
                    Numbers().baseDamageSkill + Numbers().damageSkillPerUpgrade + share);
    EXPECT_FLOAT_EQ(-Suffers(Hero(), [&] { Wait(10); }), ticks * (Numbers().baseDamageSkill / 4 + share / 2));
    EXPECT_EQ(Out("LunarBlessingEffect"), 0);
}

TEST_F(SkillTest, DoubleDamageTakesBackOnlyWhatItGave) {
    Field(Rabbit);
    Evolve(3);
    // A duration of 0 makes the buff last, so the 20 percent is still there at the end.
    SetBuffDebuff::Take().SetBuff(*buddy, StatType::BaseATK, 20, 0, true);
    Cast(3);
    Cast(3);
    // 1.2 doubled is 2.4; had the second cast doubled it again, it would be 4.8.
    EXPECT_FLOAT_EQ(buddy->multDamage, 2.4f);
    SetBuffDebuff::Take().SetBuff(*buddy, StatType::BaseATK, 30, 0, true);
    Wait(3);
    // 1 + 0.2 + 0.3. Going back to the value remembered from before the doubling would give 1.2
    // and lose the 30 percent that came in between.
    EXPECT_FLOAT_EQ(buddy->multDamage, 1.5f);
}

TEST_F(SkillTest, TwoDogsShareTheirGiftWhichGrowsAtTheFifth) {
    // The first dog stays on the field and counts for the sharing, but gives nothing itself, so
    // the list holds the gifts of the second alone.
    Field(Dog).Object().Get<BuddySkill>()->SetEnabled(false);
    Field(Dog);
    std::vector<float> gifts;
    Battle().OnChiChange.Subscribe(*buddy, [&] {
        // The run's own Chi comes in single points.
        if (const float gain = std::exchange(Battle().chiAmount, 0); gain != 1) gifts.push_back(gain);
    });
    // Clears what the run has gathered so far, or the first gain would include it. The callback
    // empties the amount each time for the same reason.
    Battle().chiAmount = 0;
    Wait(6 * buddy->characterStats.passiveCooldown);
    EXPECT_THAT(gifts, testing::ElementsAre(1.5f, 1.5f, 1.5f, 1.5f, 2.5f, 2.5f));
}

TEST_F(SkillTest, ThreeClonesSlashOnceEachAndStraysGoBackToThePool) {
    // With no enemy about, the clones find nobody to slash and have to go back by themselves.
    Hero().skill->UseSkill();
    Wait(0.4f);
    Inspect("gourd");
    Wait(0.6f);
    EXPECT_EQ(Out("MonkeyClone"), 3);
    Wait(10);
    EXPECT_EQ(Out("MonkeyClone") + Out("MonkeyGourd"), 0);

    const Enemy& enemy = Dummy(6);
    Hero().skill->UseSkill();
    Wait(4);
    const auto& config = Data::Config::Get();
    const auto& gourd = Managers::HeroManager::Instance().Data().Slot(SlotType::Gourd);
    const float slash = Managers::StatHandler::CalculateSlotStat(config.slotStats, config.rarityConfig, SlotType::Gourd,
                                                                 gourd.Level, gourd.Rarity);
    EXPECT_NEAR(Lost(enemy), 3 * slash, kRounding);
    EXPECT_EQ(Out("MonkeyClone"), 0);
}

TEST_F(SkillTest, AFrostAuraEndsWithItsDragonAndForgetsItsTargets) {
    Field(Dragon);
    const Enemy& enemy = Dummy(3);
    Cast();
    buddy->hitableObject->GetDamage(1e6f);
    Wait(0.1f);
    EXPECT_EQ(Out("FrostBall"), 0);

    // Moves the dummy from 3 to 13 ahead, out of reach. It would lose health only if the new aura
    // still held it as a target from the last cast.
    enemy.Object().Translate({10, 0});
    Field(Dragon);
    Cast(6);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(SkillTest, TheDragonsShotBurstsWhereItSetsTheGroundAlight) {
    Field(Dragon);
    Dummy(5);
    // Attacks directly, since Field has lowered the buddy's weapon.
    buddy->attack->Attack();
    ASSERT_TRUE(driver->WaitFor([] { return Out("FireField") > 0; }, 2));
    // Checked in the first frame that has a fire field, so the burst must come no later than the
    // fire.
    EXPECT_EQ(Out("ExplosionFire"), 1);
    Wait(0.1f);
    Inspect("fire-burst");
    Wait(1);
    EXPECT_EQ(Out("ExplosionFire"), 0);
}

TEST_F(SkillTest, FireBurnsOnceForEachSecondBegunAndSparesItsOwnSide) {
    const Enemy &inside = Dummy(2), &outside = Dummy(6);
    Battle()
        .Spawn<FireField>("FireField", Hero().Object().Position())
        ->StartFire(10, Side::Player, 0, 100, 50, 5.5f, 2);
    Wait(0.4f);
    Inspect("fire-field");
    Wait(6.6f);
    // 5.5 seconds begin six times, at 0, 1, 2, 3, 4 and 5. Each burn deals 15, which is 10 raised
    // by 50 percent.
    EXPECT_EQ(Lost(inside), 6 * 15);
    EXPECT_EQ(Lost(outside) + Lost(Hero()), 0);
    EXPECT_EQ(Out("FireField"), 0);
}

TEST_F(SkillTest, ABlastHurtsItsCircleAndVenomNeverMarksTwice) {
    Field(Snake).SetVenomChance(100);
    buddy->characterStats.critRate = 0;
    const Enemy &hit = Dummy(4), &distant = Dummy(10);
    for (int blast = 0; blast < 2; ++blast)
        Battle()
            .Spawn<PoisonExposion>("PoisonExplosion", hit.Object().Position())
            ->PoisonExplode(Side::Player, buddy->characterStats, *buddy);
    // The first blast deals the plain damage and marks afterwards; the second meets the mark and
    // deals double, 3 times the damage in all.
    EXPECT_EQ(Lost(hit), (1 + 2) * buddy->GetTotalDamage());
    EXPECT_EQ(Lost(distant), 0);
    EXPECT_EQ(distant.hitableObject->reduction, -1);
    Wait(0.15f);
    Inspect("venom-blast");
    Wait(1);
    EXPECT_EQ(Out("PoisonExplosion") + Out("PoisonExplosionSpecial"), 0);
}

TEST_F(SkillTest, BuffsEndInRealTimeAndNeverComeOutOfANextLife) {
    Field(Pig);
    Enemy& enemy = Dummy(8);
    SetBuffDebuff::Take().SetBuff(Hero(), StatType::BaseATK, 10, 3, true);
    SetBuffDebuff::Take().SetBuff(*buddy, StatType::BaseATK, 10, 3, true);
    SetBuffDebuff::Take().SetDamageReduction(*buddy, 0.2f, 3);
    SetBuffDebuff::Take().SetBuff(enemy, StatType::AttackCooldown, 30, 3, true);

    // Game time now runs twice as fast as real time. The first check comes 1 + 0.1 + 1.5 = 2.6
    // real seconds after the buffs, when 5.2 have passed in the game, so a buff of 3 seconds on
    // game time would be over.
    Time().scale = 2;
    buddy->Object().SetActive(false);
    enemy.Object().SetActive(false);
    Field(Pig).hitableObject->reduction = 0.5f;
    ASSERT_EQ(&Dummy(8), &enemy);
    // Gives the new life a buff of its own. If the old one still ended on this object, it would
    // take 30 percent away and leave 1 instead of 1.3.
    enemy.SetBuff(StatType::AttackCooldown, 30, true);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Hero().multDamage, 1.1f);

    Wait(1);
    EXPECT_FLOAT_EQ(Hero().multDamage, 1);
    EXPECT_EQ(buddy->multDamage, 1);
    EXPECT_EQ(buddy->hitableObject->reduction, 0.5f);
    EXPECT_FLOAT_EQ(enemy.multAttackCooldown, 1.3f);
    EXPECT_EQ(Out("SetBuffDebuff"), 0);
}

TEST_F(SkillTest, EveryStatBoostMakesEveryBuddyFightBetter) {
    const auto& boosts = Data::Config::Get().bonusEvo.BoostsAt(0);
    for (const BuddyId id : {Pig, Ox, Rooster, Rat, Dragon, Snake, Rabbit, Dog}) {
        const auto strength = [&](std::optional<int> boost) {
            Field(id).weaponAnimator->SetEnabled(true);
            buddy->characterStats.critRate = 0;
            if (boost) SetBuffDebuff::ApplyEvolution(*buddy, {Data::EvoType::Ability, *boost, 0, id});
            Enemy& enemy = Dummy(1.8f);
            Wait(20);
            // The product lets a boost count whether it adds to the damage or to the health: a
            // tenth more of either gives 1.1 times the result.
            const float result = Lost(enemy) * buddy->hitableObject->maxHealth;
            enemy.Object().SetActive(false);
            buddy->Object().SetActive(false);
            return result;
        };
        const float plain = strength(std::nullopt);
        // Each boost gets a newly fielded buddy and a new dummy, and must beat the plain fight by
        // over 5 percent.
        for (int boost = 0; boost < std::ssize(boosts); ++boost)
            EXPECT_GT(strength(boost), plain * 1.05f) << EnumName(id) << ", " << boosts[boost].nameAbility;
    }
}

TEST_F(SkillTest, ABuddyFieldedAgainHasEachSavedEvolutionOnce) {
    const std::vector<Data::EvoChoice> saved{{Data::EvoType::Buddy, 1, 0, Pig}, {Data::EvoType::Ability, 0, 1, Pig}};
    const auto refield = [&] {
        Clear();
        Battle().SpawnBuddiesAfterReset("Pig", 10, 1, saved, 2);
        const Players& pig = *Battle().BuddyInSlot(2);
        return std::tuple(pig.currentEvos.size(), pig.multDamage, pig.Object().Get<IronSlam>()->StunDuration());
    };
    const auto first = refield();
    EXPECT_THAT(first, testing::FieldsAre(2, testing::Gt(1), testing::Gt(1)));
    // A pig that kept its evolutions in the pool would now have 4 of them and higher values.
    EXPECT_EQ(refield(), first);
}

TEST_F(SkillTest, EvolutionsOutlastWoundsAndHealthLevels) {
    Field(Rabbit);
    Evolve(0);
    const float lifeSteal = buddy->GetLifeSteal(), plainHealth = buddy->GetTotalHP();
    Wound(*buddy);
    SetBuffDebuff::Take().SetBuff(*buddy, StatType::BaseHP, 50, 0, true);
    EXPECT_FLOAT_EQ(buddy->hitableObject->maxHealth, 1.5f * plainHealth);

    buddy->SetUpHpLevel(2);
    // The 50 percent must apply to the new base. If the level lifts it from 200 to 240, the
    // maximum goes from 300 to 360.
    EXPECT_FLOAT_EQ(buddy->hitableObject->maxHealth, 1.5f * buddy->GetTotalHP());
    EXPECT_EQ(buddy->GetLifeSteal(), lifeSteal);
}

}  // namespace
}  // namespace Brindlecove::Testing
