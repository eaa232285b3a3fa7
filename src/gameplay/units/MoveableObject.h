#pragma once

#include "engine/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"

namespace Brindlecove::Gameplay {

class Enemy;

/// An enemy's legs. They carry it along the ground until the hero's side is in the way.
class MoveableObject : public Component {
public:
    enum class Direction { Left, Right };

    Direction direction = Direction::Right;
    float maxSpeed = 3;
    /// It creeps along at `moveForce`, and nothing can push it back.
    bool isCantBack = false;
    float moveForce = 10;

    /// One that has climbed above `maxHeight` when it meets a unit is pressed down, so that none gets over the line.
    float normalGravity = 1, maxGravity = 1, maxHeight = 0;

    LayerMask groundLayer = 0;
    Ref<SceneObject> groundCheckPoint, checkPos;
    float groundCheckDistance = 0.1f, checkDistance = 0.5f, distanceIsTouchPlayer = 0.1f;

    /// At each step that it takes on the ground.
    Event<> OnMove;

    float GetMaxSpeed() const { return maxSpeed * multSpeed; }
    void SetSpeedMultiplier(float multiplier) { multSpeed = multiplier; }
    void SetBackToNormalSpeed() { multSpeed = 1; }
    RigidBody& GetRigidbody() const { return *rb; }
    /// Gives the body its own weight and kind again, whatever a skill has done to them.
    void RestoreBody();

    bool IsGrounded() const;
    bool IsPlayerInFront() const { return IsPlayerWithin(checkDistance); }
    bool IsTouchingPlayer() const { return IsPlayerWithin(distanceIsTouchPlayer); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;
    void OnDisabled() override { SetBackToNormalSpeed(); }

private:
    bool IsPlayerWithin(float distance) const;
    void Walk();

    Ref<RigidBody> rb;
    Ref<Enemy> enemy;
    float multSpeed = 1;
};

}  // namespace Brindlecove::Gameplay
