#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Brindlecove::Gameplay {

/// Moves a figure's legs by the ground that it covers, whatever the rest of it is doing. One that shoots as it advances
/// would otherwise glide.
class Stride : public Component {
public:
    /// At `walkingSpeed` the legs keep their clip's own pace.
    Stride(Animator& legs, float walkingSpeed) : legs(legs), walkingSpeed(walkingSpeed) {}

    void OnEnabled() override { lastX = Object().Position().x; }

    void OnPhysicsStep() override {
        const float x = Object().Position().x;
        const float pace = std::abs(x - std::exchange(lastX, x)) / Time().step / walkingSpeed;
        legs->SetFloat("pace", pace < kJostle ? 0 : std::min(pace, kScramble));
    }

private:
    static constexpr float kJostle = 0.2f, kScramble = 2.5f;

    Ref<Animator> legs;
    float walkingSpeed;
    float lastX = 0;
};

}  // namespace Brindlecove::Gameplay
