#include "gameplay/effects/BodyDetach.h"

namespace Brindlecove::Gameplay {

void BodyDetach::SetSprite(const SpriteRenderer& source, bool instantDestroy) {
    if (instantDestroy) return Object().SetActive(false);

    spriteRenderer->SetAlpha(1);
    spriteRenderer->SetSprite(source.GetSprite());
    spriteRenderer->sortingOrder = source.sortingOrder;
    spriteRenderer->flipX = source.flipX;
    CopyPose(source.Object().ToWorld());

    rb->AddImpulse({Random::Range(-forceMax, forceMax), Random::Range(forceMin, 2 * forceMax)});
    const float torque = Random::Range(torqueMin, torqueMax);
    rb->AddAngularImpulse(Random::Chance(0.5f) ? torque : -torque);

    Tween::DelayedCall(*this, duration, [this] {
        Tween::Fade(*spriteRenderer, 0, fadeDuration).OnComplete([this] { Object().SetActive(false); });
    });
}

void BodyDetach::CopyPose(const Affine& pose) {
    const bool mirrored = pose.x.x * pose.y.y < pose.x.y * pose.y.x;
    Object().SetAngle(AngleOf(pose.x));
    Object().SetScale({glm::length(pose.x), glm::length(pose.y) * (mirrored ? -1.f : 1.f)});
}

}  // namespace Brindlecove::Gameplay
