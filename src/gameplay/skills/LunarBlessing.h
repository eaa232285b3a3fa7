#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Rabbit's skill: moonlight that heals the whole party at once, and again each second while it lasts.
class LunarBlessing : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    void SetLifeSteal(float percent);
    void AddChanceDoubleHealing(float percent) { traits.chanceDoubleHealing += percent; }
    /// From 0 to 1.
    float GetChanceDoubleHealing() const { return traits.chanceDoubleHealing / 100; }
    void SetIsDamageReduction(bool value) { traits.isSetReduction = value; }
    void SetDoubleDamage(bool value) { traits.isDoubleDamage = value; }

    float GetHealTotal() const;
    /// Of one second.
    float GetHealOverTimeTotal() const;

    void OnDisabled() override;

private:
    static void HealParty(float amount);
    Routine Heal();
    Routine DoubleDamage();

    struct Traits {
        /// Percent.
        float chanceDoubleHealing = 0;
        bool isSetReduction = false, isDoubleDamage = false;
    } traits;

    RoutineHandle healRoutine, doubleDamageRoutine;
    /// What the doubling has added to her multiplier, and will take back.
    float lentDamage = 0;
};

}  // namespace Brindlecove::Gameplay
