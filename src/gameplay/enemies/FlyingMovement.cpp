/*
 * Steers an object toward a random point above and to the right of the view's centre, choosing
 * another whenever the interval runs out.
 */
#include "gameplay/enemies/FlyingMovement.h"

#include "engine/render/Camera.h"

namespace Brindlecove::Gameplay {

void FlyingMovement::SetNewTargetPosition() {
    const Rect view = Camera::Main()->View();
    const Vec2 least{offsetXFromCenter + margin, margin}, most = glm::min(view.Size() / 2.f - margin, farthest);
    targetPosition = view.Center() + Vec2{Random::Range(least.x, most.x), Random::Range(least.y, most.y)};
    timer = 0;
}

void FlyingMovement::OnFrame() {
    timer += Time().delta;
    if (timer >= changeTargetInterval) SetNewTargetPosition();

    const Vec2 way = targetPosition - Object().Position();
    const float stride = moveSpeed * Time().delta;
    // The last step covers just the way that is left, which prevents overshooting and normalizing
    // a zero vector.
    Object().Translate(glm::length(way) <= stride ? way : glm::normalize(way) * stride);
    Object().SetDepth(0);
}

}  // namespace Brindlecove::Gameplay
