#pragma once

#include <optional>

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Rooster's skill: a rain of sharp feathers on its target, and now and then two at once.
class FeatheredDownpour : public BuddySkill {
public:
    void UseSkill() override;
    bool TakeAim() override;
    void Evolve(int indexAbility, float value) override;

    void SetRadius(float value) { traits.radius = value; }
    void SetSpeed(float value) { traits.speed = value; }
    void SetIsPiercing(bool value) { traits.isPiercing = value; }
    void SetTwiceChance(float chance) { traits.twiceChance = chance; }
    /// Widens the rain.
    void SetKnockbackMultiplier(float value) { traits.multKnockback = value; }
    /// Hastens the rain.
    void SetDurationMultiplier(float value) { traits.multDuration = value; }

    float Radius() const { return traits.radius * traits.multKnockback; }
    float Speed() const { return traits.speed * traits.multDuration; }

    void OnDisabled() override {
        traits = {};
        aim.reset();
    }

private:
    void Pour(Vec2 spot) const;

    /// Where the target stood when the rain was last called, for a target that falls before it comes.
    std::optional<Vec2> aim;

    struct Traits {
        float radius = 2, speed = 1, twiceChance = 0.2f;
        float multKnockback = 1, multDuration = 1;
        bool isPiercing = false;
    } traits;
};

}  // namespace Brindlecove::Gameplay
