#pragma once

#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// Keeps whatever fires from its object aimed at the nearest enemy.
class AutoTarget : public Component {
public:
    Side side = Side::Player;
    /// Is turned to face the way in which it should shoot.
    Ref<SceneObject> bulletSpawner;

    void SetTarget();
    float GetRotationZToTarget(const SceneObject& target) const {
        return AngleOf(target.Position() - Object().Position());
    }

    void OnFrame() override { SetTarget(); }
};

}  // namespace Brindlecove::Gameplay
