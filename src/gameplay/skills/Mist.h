#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Snake's skill: a toxic mist over the whole field, in which enemies grow slow to strike and quick to die.
class Mist : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    // These two change the Snake's plain attack.
    void SetVenomChance(float percent);
    void SetIsShot2PoisanDart(int count);

    void SetAlliesGetExtraDamage(bool value) { traits.isAlliesGetExtraDamage = value; }
    void SetExtra50PercentDamageToEnemy(bool value) { traits.isExtra50PercentDamageToEnemy = value; }

    void OnDisabled() override { traits = {}; }

private:
    struct Traits {
        bool isAlliesGetExtraDamage = false, isExtra50PercentDamageToEnemy = false;
    } traits;
};

}  // namespace Brindlecove::Gameplay
