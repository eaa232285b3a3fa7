#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Ox's skill: his axe whirls about him and tosses all that it meets into the air.
class EarthShutter : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    // The chances and the reduction run from 0 to 1.
    void SetEarthquakeChance(float chance) { traits.earthquakeChance = chance; }
    void SetTripleDamageChance(float chance) { traits.tripleDamageChance = chance; }
    void SetReduction(float share) { traits.damageReduction = share; }
    void AddDamageIncreaseMultiplier(float amount) { traits.multiplierDamageIncrease += amount; }
    void AddDurationMultiplier(float amount) { traits.multiplierDuration += amount; }

    /// Seconds for which an earthquake stuns.
    float Duration() const { return kDurationStun * traits.multiplierDuration; }

    void OnDisabled() override { traits = {}; }

private:
    static constexpr float kDurationStun = 0.5f;

    void ShakeGround() const;

    struct Traits {
        float earthquakeChance = 0, tripleDamageChance = 0;
        float damageReduction = 0, multiplierDamageIncrease = 1, multiplierDuration = 1;
    } traits;
};

}  // namespace Brindlecove::Gameplay
