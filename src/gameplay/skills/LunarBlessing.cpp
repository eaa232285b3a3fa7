/*
 * A cast starts routines that outlive the call: Heal restores health at once and then every
 * second, and DoubleDamage, once unlocked, raises the caster's own multiplier for a while. Their
 * handles are kept so that a new cast can stop what still runs. Damage reduction goes to whoever
 * is in the party at the moment of the cast.
 */
#include "gameplay/skills/LunarBlessing.h"

#include "gameplay/run/GameManager.h"
#include "gameplay/skills/SetBuffDebuff.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

namespace {

constexpr float kHealSeconds = 3;
constexpr float kReduction = 0.2f, kReductionSeconds = 3;
constexpr float kDoubleDamageSeconds = 5;

}  // namespace

float LunarBlessing::GetHealTotal() const {
    return GetBaseDamage() + Character().damageSkillPerUpgrade * GetLevelThisBuddy() +
           GetPercentageDamageSkill() * GetMaxHP();
}

// With base 40, level 3, a share of 10 percent and 500 health, a tick heals 40 * 3 / 4 + 0.1 * 500
// / 2 = 55.
float LunarBlessing::GetHealOverTimeTotal() const {
    return GetBaseDamage() * GetLevelThisBuddy() / 4 + GetPercentageDamageSkill() * GetMaxHP() / 2;
}

void LunarBlessing::UseSkill() {
    // Otherwise the ticks of the earlier blessing would run alongside the new ones.
    healRoutine.Stop();
    healRoutine = Start(Heal());

    if (traits.isSetReduction)
        for (const auto& ally : Party()) SetBuffDebuff::Take().SetDamageReduction(*ally, kReduction, kReductionSeconds);
    if (traits.isDoubleDamage) {
        // Stopping skips the taking back, but lentDamage stays set, so the new routine does it at
        // its own end.
        doubleDamageRoutine.Stop();
        doubleDamageRoutine = Start(DoubleDamage());
    }
}

// Asks for the party anew each time, so an ally who falls between ticks drops out.
void LunarBlessing::HealParty(float amount) {
    for (const auto& ally : Party()) ally->GetHitableObject().AdjustHealth(amount);
}

Routine LunarBlessing::Heal() {
    GameManager::Instance().SpawnObject("LunarBlessingEffect", Object().Position());
    // The roll doubles this first heal, not the ticks that follow.
    const bool isDoubled = GetChanceDoubleHealing() > 0 && Random::Chance(GetChanceDoubleHealing());
    HealParty(GetHealTotal() * (isDoubled ? 2 : 1));
    co_await Seconds(1);

    const float tick = GetHealOverTimeTotal();
    // The second already waited is taken off: without a bonus 3 - 1 = 2 ticks follow, and a bonus
    // of 2 makes them four.
    const float total = kHealSeconds + player->GetBonusStat(BonusStatType::HealingDuration) - 1;
    for (int elapsed = 0; elapsed < total; ++elapsed) {
        HealParty(tick);
        co_await Seconds(1);
    }
}

Routine LunarBlessing::DoubleDamage() {
    // A second blessing only prolongs the first.
    if (lentDamage == 0) {
        lentDamage = player->multDamage;
        player->multDamage += lentDamage;
    }
    co_await Seconds(kDoubleDamageSeconds);
    // Subtracts exactly what was lent, so other changes made to the multiplier meanwhile survive.
    player->multDamage -= std::exchange(lentDamage, 0);
}

void LunarBlessing::SetLifeSteal(float percent) { player->SetLifeSteal(percent); }

void LunarBlessing::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: SetLifeSteal(value); break;
        case 1: AddChanceDoubleHealing(value); break;
        case 2: SetIsDamageReduction(true); break;
        case 3: SetDoubleDamage(true); break;
        default: break;
    }
}

void LunarBlessing::OnDisabled() {
    traits = {};
    lentDamage = 0;
}

}  // namespace Brindlecove::Gameplay
