#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Pig's skill: an iron maul that comes down on one enemy, the harder the heartier the Pig is.
class IronSlam : public BuddySkill {
public:
    /// Seconds for which the maul lies in wait. A Pig that has been on the field before leaves it for longer.
    float duration = 0.5f;
    static constexpr float kDefaultDuration = 5;

    void UseSkill() override;
    void Evolve(int indexAbility, float value) override;

    float Damage() const { return PowerFromHealth(); }
    float Knockback() const { return traits.multKnockback; }
    float StunDuration() const { return kStunDuration * traits.multStunDuration; }

    void OnDisabled() override;

private:
    static constexpr float kStunDuration = 1;

    struct Traits {
        float multKnockback = 1, multStunDuration = 1;
        bool isTwice = false;
        float skillVampChance = 0;
    } traits;
};

}  // namespace Brindlecove::Gameplay
