#pragma once

#include "gameplay/skills/BuddySkill.h"
#include "gameplay/skills/RoosterSkill.h"

namespace Brindlecove::Gameplay {

/// The Rooster's skill: a rain of sharp feathers on its target, and now and then two at once.
class FeatheredDownpour : public BuddySkill {
public:
    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    void OnDisabled() override { traits = {}; }

private:
    void Pour() const;

    struct Traits {
        RoosterSkill::Rain rain;
        float twiceChance = 0.2f;
    } traits;
};

}  // namespace Brindlecove::Gameplay
