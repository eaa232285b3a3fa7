#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Ox's skill: his axe whirls about him and tosses all that it meets into the air.
class EarthShutter : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    void OnDisabled() override { traits = {}; }

private:
    void ShakeGround() const;

    /// The chances run from 0 to 1.
    struct Traits {
        float earthquakeChance = 0, tripleDamageChance = 0;
        float damageReduction = 0, multiplierDamageIncrease = 1;
    } traits;
};

}  // namespace Brindlecove::Gameplay
