#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Snake's skill: a toxic mist over the whole field, in which enemies grow slow to strike and quick to die.
class Mist : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    void OnDisabled() override { traits = {}; }

private:
    struct Traits {
        bool isAlliesGetExtraDamage = false, isExtra50PercentDamageToEnemy = false;
    } traits;
};

}  // namespace Brindlecove::Gameplay
