#include "gameplay/enemies/AutoJumpIfBlocked.h"

#include "engine/physics/Physics.h"

namespace Brindlecove::Gameplay {

void AutoJumpIfBlocked::OnEnabled() {
    enemy = Object().Get<Enemy>();
    enemy->moveableObject->OnMove.Listen(*this, &AutoJumpIfBlocked::AutoJump);
}

// The ray looks left, the object itself left out. If the walker's own layer is not in
// obstacleLayer, the mask is empty and nothing counts as blocking.
void AutoJumpIfBlocked::AutoJump() {
    MoveableObject& walker = *enemy->moveableObject;
    if (Time().now - lastJumpTime <= jumpCooldown || walker.IsTouchingPlayer()) return;
    const LayerMask ownLane = obstacleLayer & MaskOf(Object().Layer());
    if (!Physics::Get().Raycast(frontCheck->Position(), {-1, 0}, detectDistance, ownLane, &Object())) return;

    walker.GetRigidbody().velocity.y = jumpForce;
    wasGroundedLastFrame = false;
    lastJumpTime = Time().now;
}

// The flag is not updated while stunned or knocked back, so a landing in that time is announced on
// the first free frame.
void AutoJumpIfBlocked::OnFrame() {
    if (enemy->isStunned || enemy->isKnockback) return;
    const bool grounded = enemy->moveableObject->IsGrounded();
    if (!std::exchange(wasGroundedLastFrame, grounded) && grounded) OnLand();
}

}  // namespace Brindlecove::Gameplay
