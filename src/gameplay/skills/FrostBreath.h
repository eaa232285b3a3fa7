#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Dragon's skill: it wraps itself in a blizzard.
class FrostBreath : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    void OnDisabled() override { traits = {}; }

private:
    struct Traits {
        /// Percent.
        float slowMove = 50;
        bool damageReduction = false, isDamage50PercentFromMMaxHP = false;
    } traits;
};

}  // namespace Brindlecove::Gameplay
