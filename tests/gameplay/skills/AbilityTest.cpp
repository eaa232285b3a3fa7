/*
 * Measures each buddy ability in a staged battle, once evolved and once plain. A row of kAbilities
 * names a buddy, an ability index and a function that plays out a scene and boils it down to one
 * number. The test works out the evolved number from the configured value, so a change to the
 * configuration moves the expectation along with it where a row uses that value. Abilities that
 * depend on chance are repeated and measured as a share of successes, and yes-or-no abilities come
 * out as 1 or 0.
 */
#include "engine/particles/ParticleSystem.h"
#include "gameplay/attacks/IAttack.h"
#include "gameplay/skills/Arena.h"
#include "gameplay/skills/LunarBlessing.h"
#include "gameplay/skills/PoisonExposion.h"
#include "gameplay/skills/RoosterSkill.h"
#include "gameplay/skills/ShadowPounce.h"

namespace Brindlecove::Testing {
namespace {

using enum BuddyId;

/// Something that can be measured in battle, and what it comes to without an ability and with it.
struct Ability {
    // Index is the ability's position in the buddy's configured list, which the test uses for its
    // name and value as well as for evolving it.
    BuddyId buddy;
    int index;
    float (*measure)(Arena&);
    float plain;
    /// From the ability's configured value.
    std::function<float(float)> evolved;
    float tolerance = 0.02f;
};

// For abilities whose effect does not follow from the configured value.
auto Is(float amount) {
    return [amount](float) { return amount; };
}
float Percent(float value) { return value / 100; }
// Over 150 trials a share strays by at most about 0.04 as its standard deviation, so 0.13 leaves
// roughly three of them. The other allowance is for time lost to whole frames and to the wait
// after a cast.
constexpr float kLuck = 0.13f, kTiming = 0.12f;

float HowOften(const std::function<bool()>& trial) {
    constexpr int kTrials = 150;
    int successes = 0;
    for (int i = 0; i < kTrials; ++i) successes += trial();
    return static_cast<float>(successes) / kTrials;
}

/// The share of a blow that gets through.
float Exposure(const Fighter& fighter) {
    // The fighter really takes this blow of 10, so measuring costs it health. A result of 1 means
    // the full blow, 0.5 half of it.
    return Arena::Suffers(fighter, [&] { fighter.hitableObject->GetDamage(10); }) / 10;
}

// Pig

float Slams(Arena& arena) {
    return Arena::Suffers(arena.Dummy(2), [&] { arena.Cast(2); }) / arena.HealthPower();
}

// The way of casting is a template argument, so that each version is a plain function that fits
// the table's pointer.
template <void (*cast)(Arena&)>
float StunSeconds(Arena& arena) {
    const Enemy& enemy = arena.Dummy(3);
    cast(arena);
    return arena.SecondsWhile([&] { return enemy.isStunned; });
}
void Slam(Arena& arena) { arena.Cast(0.05f); }

float KnockbackSeconds(Arena& arena) {
    const Enemy& enemy = arena.Dummy(5);
    Slam(arena);
    return arena.SecondsWhile([&] { return enemy.isKnockback; });
}

float SlamHealing(Arena& arena) {
    arena.Dummy(2);
    // A healthy buddy would have no room to heal. Healing is negative suffering, hence the sign.
    Arena::Wound(*arena.buddy);
    return -Arena::Suffers(*arena.buddy, [&] { arena.Cast(); }) / arena.HealthPower();
}

// Ox

float Earthquakes(Arena& arena) {
    const Enemy& distant = arena.Dummy(12);
    return HowOften([&] {
        arena.Cast(0);
        const bool stunned = distant.isStunned;
        // Lets the stun run out, or it would count as a success for the next trial too.
        arena.Wait(0.55f);
        return stunned;
    });
}

float Swing(Arena& arena) {
    Enemy& enemy = arena.Dummy(3);
    const float damage = Arena::Suffers(enemy, [&] { arena.Cast(); });
    // Clears the field between trials, so that the next swing meets only its own dummy.
    enemy.Object().SetActive(false);
    Arena::Out("Axe", true);
    return damage / arena.HealthPower();
}

float TripleSwings(Arena& arena) {
    // Three swings do three times the damage of one; rounding takes care of small differences.
    return HowOften([&] { return std::round(Swing(arena)) == 3; });
}

/// Just before the protection ends; just after, it must be gone.
template <int seconds>
float ExposureAfterCast(Arena& arena) {
    // With 5 seconds this measures at 4.8 s and again at 5.2 s, on either side of the end.
    arena.Cast(seconds - 0.2f);
    const float exposure = Exposure(*arena.buddy);
    arena.Wait(0.4f);
    EXPECT_FLOAT_EQ(Exposure(*arena.buddy), 1);
    return exposure;
}

// Rooster

ParticleSystem& Rain(Arena& arena) {
    arena.Cast(0);
    return *World::Get().Find<RoosterSkill>()->roosterParticleSystem;
}

float RainRadius(Arena& arena) {
    arena.Dummy(5);
    return Rain(arena).settings.radius;
}

float RainSpeed(Arena& arena) {
    arena.Dummy(5);
    const ParticleSystem& rain = Rain(arena);
    // The time the rain should take by its settings over the time it really took, so 2 means twice
    // as fast.
    return (rain.settings.duration + rain.settings.lifetime.max) / arena.SecondsWhile([&] { return rain.IsPlaying(); });
}

float FeathersReachTheSheltered(Arena& arena) {
    const Enemy& sheltered = arena.Dummy(5);
    Enemy& roof = arena.Dummy(7);
    // Held still and stretched to a width of 12, this dummy is a roof above the other. Its scale
    // and movement are put back at the end.
    roof.moveableObject->SetEnabled(false);
    roof.Object().Get<RigidBody>()->isKinematic = true;
    roof.Object().SetPosition(sheltered.Object().Position() + Vec2{0, 10});
    roof.Object().SetScale({12, 1});
    arena.Cast(2.5f);
    roof.Object().SetScale(1);
    roof.moveableObject->SetEnabled(true);
    // Shows that the rain did fall there, so that a dry dummy below means shelter and not a miss.
    EXPECT_GT(Arena::Lost(roof), 0);
    return Arena::Lost(sheltered) > 0;
}

float SecondRains(Arena& arena) {
    arena.Dummy(5);
    return HowOften([&] {
        arena.Cast(0);
        // The count has to start from nothing in each trial, so the skills of this one are cleared
        // away with it.
        return Arena::Out("RoosterSkill", true) == 2;
    });
}

// Rat

ShadowPounce& Pouncer(Arena& arena) { return *arena.buddy->Object().Get<ShadowPounce>(); }

void Pounce(Arena& arena) {
    // The target has to be set before the cast.
    Pouncer(arena).SetCloneToTarget();
    arena.Cast(0);
}

float BonusPerKill(Arena& arena) {
    // Half the power as health, so the first pounce kills and earns the bonus.
    arena.Dummy(4, arena.DamagePower() / 2);
    Pounce(arena);
    const Enemy& next = arena.Dummy(4, 1000);
    const float strike = Arena::Suffers(next, [&] { Pounce(arena); }) - 50;
    // In percent: with a power of 100, a strike of 101 gives 1.
    return (strike / arena.DamagePower() - 1) * 100;
}

float HealingFromTwo(Arena& arena) {
    arena.Dummy(4);
    arena.Dummy(5.5f);
    Arena::Wound(*arena.buddy);
    return -Arena::Suffers(*arena.buddy, [&] { Pounce(arena); }) / arena.buddy->GetTotalHP();
}

float ExtraPoisonTicks(Arena& arena) {
    const Enemy& enemy = arena.Dummy(4);
    Pounce(arena);
    arena.Wait(10);
    // What is left after the strike, divided by 5% of the dummy's health for each tick. Ticks that
    // the buddy's stats add anyway are then taken off.
    const float ticks = (Arena::Lost(enemy) - arena.DamagePower()) / (0.05f * Arena::kDummyHealth);
    return ticks - arena.buddy->GetBonusStat(BonusStatType::PoisonDuration);
}

// Dragon

float SecondFireballs(Arena& arena) {
    arena.Dummy(8);
    return HowOften([&] {
        arena.buddy->attack->Attack();
        arena.Wait(0.3f);
        return Arena::Out("DragonBullet", true) == 2;
    });
}

float Slowing(Arena& arena) {
    const MoveableObject& legs = *arena.Dummy(3).moveableObject;
    arena.Cast();
    // The share of speed lost: 0.5 is half speed, 0 is no slowing.
    return 1 - legs.GetMaxSpeed() / legs.maxSpeed;
}

float BitesForHalfItsHealth(Arena& arena) {
    const float bite = Arena::Suffers(arena.Dummy(3), [&] { arena.Cast(1.5f); });
    return std::abs(bite - arena.LevelPower() - arena.buddy->GetTotalHP() / 2) < 0.1f;
}

// Snake

float VenomBlasts(Arena& arena) {
    return HowOften([&] {
        // Each trial gets a new dummy and removes it, so a mark from an earlier blast can't be
        // counted again.
        Enemy& distant = arena.Dummy(12);
        Arena::Battle()
            .Spawn<PoisonExposion>("PoisonExplosion", arena.buddy->Object().Position())
            ->PoisonExplode(Side::Player, arena.buddy->characterStats, *arena.buddy);
        const bool marked = Exposure(distant) == 2;
        distant.Object().SetActive(false);
        return marked;
    });
}

float HeroAttackInMist(Arena& arena) {
    const float before = Arena::Hero().GetTotalDamage();
    arena.Cast(9.8f);
    // The mist strengthens the hero but must leave the snake's own multiplier alone.
    EXPECT_EQ(arena.buddy->multDamage, 1);
    return Arena::Hero().GetTotalDamage() / before;
}

float ExposureInMist(Arena& arena) {
    const Enemy& enemy = arena.Dummy(4);
    arena.Cast(1);
    return Exposure(enemy);
}

float Darts(Arena& arena) {
    arena.Dummy(7.5f);
    arena.buddy->attack->Attack();
    arena.Wait(0.2f);
    return static_cast<float>(Arena::Out("SnakeBullet"));
}

// Rabbit

float LifeSteal(Arena& arena) {
    const Enemy& enemy = arena.Dummy(4);
    Arena::Wound(*arena.buddy);
    arena.buddy->attack->Attack();
    return -Arena::Suffers(*arena.buddy, [&] { arena.Wait(1); }) / Arena::Lost(enemy);
}

float DoubledHeals(Arena& arena) {
    const float heal = arena.buddy->Object().Get<LunarBlessing>()->GetHealTotal();
    return HowOften([&] {
        Arena::Hero().hitableObject->SetHealth(10 * heal);
        Arena::Wound(Arena::Hero());
        Arena::Out("LunarBlessingEffect", true);
        // A single heal comes to about 1 and a double one to 2, so 1.9 tells them apart with a
        // little room.
        return -Arena::Suffers(Arena::Hero(), [&] { arena.Cast(0); }) > 1.9f * heal;
    });
}

float AttackAfterBlessing(Arena& arena) {
    const float before = arena.buddy->GetTotalDamage();
    arena.Cast(4.8f);
    return arena.buddy->GetTotalDamage() / before;
}

// Dog

float RevivedHealth(Arena& arena) {
    GameManager& battle = Arena::Battle();
    battle.OnGameStart();
    battle.isCanRevive = true;
    battle.maxResurrection = 1;
    // Fielding the Pig makes it the arena's buddy, so the Dog is remembered and put back before
    // the arena goes on.
    const Ref<Players> dog = arena.buddy;
    arena.Field(Pig).hitableObject->GetDamage(1e6f);
    arena.buddy = dog;
    const HitableObject& revived = *battle.buddiesList.back()->hitableObject;
    return revived.health / revived.maxHealth;
}

/// Waits for the Dog's next gift and answers its size.
float NextGift(Arena& arena) {
    float gift = 0, last = Arena::Battle().chiAmount;
    Arena::Battle().OnChiChange.Subscribe(*arena.buddy, [&] {
        gift = std::max(gift, Arena::Battle().chiAmount - std::exchange(last, Arena::Battle().chiAmount));
    });
    arena.SecondsWhile([&] { return gift < 2; });
    // The callback refers to this function's locals, so it must be gone before they are.
    Arena::Battle().OnChiChange.Unsubscribe(*arena.buddy);
    return gift;
}

float BiggerGifts(Arena& arena) {
    // A short cooldown keeps 150 waits for a gift brief.
    arena.buddy->characterStats.passiveCooldown = 0.05f;
    return HowOften([&] {
        // A pause in the run keeps the gifts from growing.
        Arena::Battle().isStart = false;
        arena.Wait(0.02f);
        Arena::Battle().isStart = true;
        return NextGift(arena) == 1.5f * 3;
    });
}

float HeroAttackAfterGift(Arena& arena) {
    const float before = Arena::Hero().GetTotalDamage();
    NextGift(arena);
    return Arena::Hero().GetTotalDamage() / before;
}

float AnswersSpending(Arena& arena) {
    // Starting right after a gift keeps the next regular one out of the short wait below. Spending
    // 5 of 11 leaves 6, so 9 is reached only if at least 3 come back at once.
    NextGift(arena);
    Arena::Battle().chiAmount = 11;
    Arena::Battle().IncreaseChi(-5);
    arena.Wait(0.05f);
    return Arena::Battle().chiAmount >= 9;
}

const Ability kAbilities[] = {
    {Pig, 0, Slams, 1, Is(2)},
    {Pig, 1, StunSeconds<Slam>, 1, [](float v) { return 2 + v; }, kTiming},
    {Pig, 2, KnockbackSeconds, 0.25f, [](float v) { return 0.25f * (1 + v); }, 0.06f},
    {Pig, 3, SlamHealing, 0, Is(0.08f)},
    {Ox, 0, Earthquakes, 0, Percent, kLuck},
    {Ox, 1, TripleSwings, 0, Percent, kLuck},
    {Ox, 2, ExposureAfterCast<5>, 1, [](float v) { return 1 - v / 100; }},
    {Ox, 3, Swing, 1, [](float v) { return 1 + v / 100; }},
    {Rooster, 0, RainRadius, 2, std::identity()},
    {Rooster, 1, RainSpeed, 1, Is(2), 0.45f},
    {Rooster, 2, FeathersReachTheSheltered, false, Is(true)},
    {Rooster, 3, SecondRains, 0.2f, Percent, kLuck},
    {Rat, 0, BonusPerKill, 1, std::identity()},
    {Rat, 1, StunSeconds<Pounce>, 0, Is(1), kTiming},
    {Rat, 2, HealingFromTwo, 0, Is(0.4f)},
    {Rat, 3, ExtraPoisonTicks, 0, std::identity()},
    {Dragon, 0, SecondFireballs, 0, Percent, kLuck},
    {Dragon, 1, ExposureAfterCast<5>, 1, Is(0.5f)},
    {Dragon, 2, Slowing, 0.5f, Percent},
    {Dragon, 3, BitesForHalfItsHealth, false, Is(true)},
    {Snake, 0, VenomBlasts, 0, Percent, 0.09f},
    {Snake, 1, HeroAttackInMist, 1, Is(1.1f)},
    {Snake, 2, ExposureInMist, 2, Is(2.5f)},
    {Snake, 3, Darts, 1, Is(2)},
    {Rabbit, 0, LifeSteal, 0, Percent},
    {Rabbit, 1, DoubledHeals, 0, Percent, kLuck},
    {Rabbit, 2, ExposureAfterCast<3>, 1, Is(0.8f)},
    {Rabbit, 3, AttackAfterBlessing, 1, Is(2)},
    {Dog, 0, RevivedHealth, 0.3f, Percent},
    {Dog, 1, BiggerGifts, 0, Percent, kLuck},
    {Dog, 2, HeroAttackAfterGift, 1, Is(1.05f)},
    {Dog, 3, AnswersSpending, false, Is(true)},
};

// The arena is itself the fixture, so the test can hand itself to the measuring functions.
class AbilityTest : public Arena, public testing::WithParamInterface<BuddyId> {};

// The pool hands out the same buddy again and again, so each measurement also shows that nothing of the one before
// has stuck to it.
TEST_P(AbilityTest, EachChangesPlayAndLeavesWithItsBuddy) {
    const auto& configured = Data::Config::Get().bonusEvo.FindBuddy(GetParam())->abilities;
    for (const Ability& ability : kAbilities) {
        if (ability.buddy != GetParam()) continue;
        SCOPED_TRACE(configured[ability.index].nameAbility);
        const float value = configured[ability.index].values.front().abilityValue;

        // Evolved first and plain second, on the same object: anything the evolution left behind
        // would spoil the plain result.
        const Players& veteran = Field(ability.buddy);
        Evolve(ability.index);
        EXPECT_NEAR(ability.measure(*this), ability.evolved(value), ability.tolerance) << "evolved";
        Clear();

        // With a different object the second measurement would say nothing about leftovers, so the
        // test stops here.
        ASSERT_EQ(&Field(ability.buddy), &veteran);
        EXPECT_NEAR(ability.measure(*this), ability.plain, ability.tolerance) << "hired anew";
        Clear();
    }
}

// A buddy missing from this list would have its rows skipped, and each test is named after its
// buddy.
INSTANTIATE_TEST_SUITE_P(Buddies, AbilityTest, testing::Values(Pig, Ox, Rooster, Rat, Dragon, Snake, Rabbit, Dog),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

}  // namespace
}  // namespace Brindlecove::Testing
