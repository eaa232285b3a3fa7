#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Lets a flying enemy drift from point to point in the upper right of the view.
class FlyingMovement : public Component {
public:
    float moveSpeed = 2, changeTargetInterval = 2;
    float margin = 1, offsetXFromCenter = 2;
    /// From the middle of the view. However tall or wide the screen, it goes no further, so that shots can reach it.
    Vec2 farthest{100};

    void SetNewTargetPosition();

    void OnEnabled() override { SetNewTargetPosition(); }
    void OnFrame() override;

private:
    Vec2 targetPosition{};
    float timer = 0;
};

}  // namespace Brindlecove::Gameplay
