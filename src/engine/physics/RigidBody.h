#pragma once

#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

/// Lets the physics move its object: it falls, slides, and is stopped by solid colliders. Its shape is the colliders on
/// the object and below it. The object can still be moved by hand or by a tween, and the body goes with it.
///
/// Every field may be changed at any time. It comes to rest when it is disabled, so a pooled life starts still.
class RigidBody : public Component {
public:
    /// A kinematic body follows only its velocity: nothing pushes it and it does not fall.
    bool isKinematic = false;
    bool fixedRotation = false;
    float gravityScale = 1;
    float mass = 1;
    /// Resistance to turning about the object's origin. The default suits a limb or a stone.
    float inertia = 0.25f;

    Vec2 velocity{};
    /// Degrees a second, anticlockwise.
    float angularVelocity = 0;

    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Brindlecove::Engine
