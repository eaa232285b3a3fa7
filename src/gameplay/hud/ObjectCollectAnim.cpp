/*
 * Flies the object to a target by making it the target's child and tweening its local position to
 * zero.
 */
#include "gameplay/hud/ObjectCollectAnim.h"

namespace Brindlecove::Gameplay {

void ObjectCollectAnim::PlayCollectAnimation(SceneObject& target, std::function<void()> onComplete) {
    Object().SetParent(target);
    Tween::MoveLocal(Object(), {}, Random::Range(0.35f, 0.75f)).OnComplete([this, onComplete = std::move(onComplete)] {
        Object().SetActive(false);
        Object().Detach();
        // Runs last, so the callback finds the object already inactive and detached.
        if (onComplete) onComplete();
    });
}

}  // namespace Brindlecove::Gameplay
