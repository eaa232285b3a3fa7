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

    void SetIsTwice(bool value) { traits.isTwice = value; }
    void AddMulDuration(float amount) { traits.multDuration += amount; }
    void AddMulStunDuration(float amount) { traits.multStunDuration += amount; }
    void AddMulKnockback(float amount) { traits.multKnockback += amount; }
    void AddSkillVampChance(float amount) { traits.skillVampChance += amount; }

    float Damage() const { return PowerFromHealth(); }
    float Knockback() const { return traits.multKnockback; }
    float Duration() const { return duration * traits.multDuration; }
    float StunDuration() const { return kStunDuration * traits.multStunDuration; }

    void OnDisabled() override;

private:
    static constexpr float kStunDuration = 1;

    struct Traits {
        float multKnockback = 1, multDuration = 1, multStunDuration = 1;
        bool isTwice = false;
        float skillVampChance = 0;
    } traits;
};

}  // namespace Brindlecove::Gameplay
