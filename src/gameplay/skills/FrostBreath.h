#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Dragon's skill: it wraps itself in a blizzard.
class FrostBreath : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    /// From 0 to 1, for the Dragon's plain attack.
    void SetChanceDoubleAttack(float chance);
    void SetDamageReduction(bool value) { traits.damageReduction = value; }
    void SetSlowMove(float percent) { traits.slowMove = percent; }
    void SetIsDamage50PercentFromMMaxHP(bool value) { traits.isDamage50PercentFromMMaxHP = value; }

    void OnDisabled() override { traits = {}; }

private:
    struct Traits {
        float slowMove = 50;
        bool damageReduction = false, isDamage50PercentFromMMaxHP = false;
    } traits;
};

}  // namespace Brindlecove::Gameplay
