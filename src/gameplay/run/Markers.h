#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

// Things that mark or describe an object of the field, and do nothing themselves.
namespace Brindlecove::Gameplay {

class AnimPlayer : public Component {};
class ManualTarget : public Component {};

struct ParallaxLayer {
    Ref<SpriteRenderer> spriteRenderer;
    float parallaxFactor = 0.5f;
    Vec2 initialPosition{};
};

}  // namespace Brindlecove::Gameplay
