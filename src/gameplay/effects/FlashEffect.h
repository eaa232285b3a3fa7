#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

/// Blinks a picture once, just over the part that it was hung on.
class FlashEffect : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void PlayFlashEffect(float duration, Sprite sprite, int orderLayer) {
        Object().SetScale(1);
        Object().SetAngle(0);
        spriteRenderer->SetSprite(sprite);
        spriteRenderer->sortingOrder = orderLayer + 1;
        Tween::Sequence(*this)
            .Then(Tween::Fade(*spriteRenderer, 1, 0.1f))
            .Then(Tween::Fade(*spriteRenderer, 0, duration))
            .OnComplete([this] {
                Object().Detach();
                Object().SetActive(false);
            });
    }
};

}  // namespace Brindlecove::Gameplay
