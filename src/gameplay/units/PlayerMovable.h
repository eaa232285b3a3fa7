#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Carries a unit to the right for as long as the run is on.
class PlayerMovable : public Component {
public:
    /// World units a second.
    float moveForce = 0;

    void SetMaxSpeed(float newMaxSpeed) { moveForce = newMaxSpeed; }

    void OnPhysicsStep() override;
};

}  // namespace Brindlecove::Gameplay
