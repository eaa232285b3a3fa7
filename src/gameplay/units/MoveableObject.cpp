/*
 * Moves an enemy at each physics step: a stun stops it dead, a creeper is shifted by hand, and any
 * other walks by velocity unless a knockback is carrying it. Rays from two marker points tell
 * whether it stands on ground and whether a player unit is ahead.
 */
#include "gameplay/units/MoveableObject.h"

#include "engine/physics/Physics.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/BattleLayers.h"

namespace Brindlecove::Gameplay {

void MoveableObject::OnCreated() {
    rb = Object().Get<RigidBody>();
    enemy = Object().Get<Enemy>();
}

void MoveableObject::OnEnabled() {
    RestoreBody();
    if (isCantBack) Object().SetPosition({Object().Position().x, kGroundY});  // It would never fall there.
}

void MoveableObject::RestoreBody() {
    rb->isKinematic = isCantBack;
    rb->gravityScale = normalGravity;
}

bool MoveableObject::IsGrounded() const {
    return Physics::Get()
        .Raycast(groundCheckPoint->Position(), {0, -1}, groundCheckDistance, groundLayer, &Object())
        .has_value();
}

bool MoveableObject::IsPlayerWithin(float distance) const {
    return Physics::Get().Raycast(checkPos->Position(), {-1, 0}, distance, MaskOf(Layer::Player)).has_value();
}

void MoveableObject::OnPhysicsStep() {
    if (enemy->isStunned)
        rb->velocity = {};
    else if (isCantBack && !IsPlayerInFront())
        Object().Translate({-moveForce * Time().step, 0});
    else if (!isCantBack && !enemy->isKnockback)
        Walk();
}

void MoveableObject::Walk() {
    rb->velocity.x = direction == Direction::Right ? GetMaxSpeed() : -GetMaxSpeed();
    if (!IsGrounded()) return;
    OnMove();
    // The extra weight put on below stays until it is on the ground with nobody ahead, or until
    // `RestoreBody` runs. At a speed of 3, the push down is -15.
    if (!IsPlayerInFront()) {
        rb->gravityScale = normalGravity;
    } else if (Object().Position().y > maxHeight) {
        rb->gravityScale = maxGravity;
        rb->velocity.y = -5 * GetMaxSpeed();
    }
}

}  // namespace Brindlecove::Gameplay
