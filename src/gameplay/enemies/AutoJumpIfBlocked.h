#pragma once

#include "gameplay/enemies/Enemy.h"

namespace Brindlecove::Gameplay {

/// Makes an impatient enemy hop when another of its lane is in its way.
class AutoJumpIfBlocked : public Component {
public:
    Ref<SceneObject> frontCheck;
    LayerMask obstacleLayer = 0;
    float jumpForce = 5, detectDistance = 0.3f, jumpCooldown = 0.5f;

    Event<> OnLand;

    /// For each step that the walker takes on the ground.
    void AutoJump();

    void OnEnabled() override;
    void OnFrame() override;

private:
    Ref<Enemy> enemy;
    double lastJumpTime = 0;
    bool wasGroundedLastFrame = false;
};

}  // namespace Brindlecove::Gameplay
