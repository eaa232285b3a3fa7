#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Makes an enemy's body sprout from the ground each time that it is placed.
class BlockerEnemy : public Component {
public:
    Ref<SceneObject> body;
    float delayAppear = 0, yPosHide = 0, yPosShow = 0;

    void OnEnabled() override {
        body->KillTweens();
        body->SetLocalPosition({0, yPosHide});
        Tween::MoveLocalY(*body, yPosShow, 0.5f).With(Ease::OutBack).After(delayAppear);
        // The ground is drawn behind it and hides nothing, so it also grows from flat.
        body->SetScale({1, 0});
        Tween::Scale(*body, 1, 0.5f).With(Ease::OutBack).After(delayAppear);
    }
};

}  // namespace Brindlecove::Gameplay
