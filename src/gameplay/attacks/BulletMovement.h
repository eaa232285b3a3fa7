#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Flies a shot in a straight line, until it is far out of sight.
class BulletMovement : public Component {
public:
    float speed = 10, maxDistanceFromCamera = 30;

    /// Also turns the shot that way.
    void Init(float rotationZ, float newSpeed);
    void Init(Vec2 way, float newSpeed);
    void SetSpeed(float value) { speed = value; }

    void OnPhysicsStep() override;

private:
    Vec2 direction{};
};

}  // namespace Brindlecove::Gameplay
