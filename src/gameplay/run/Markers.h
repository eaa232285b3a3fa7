#pragma once

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

// Things that mark or describe an object of the field, and do nothing themselves.
namespace Brindlecove::Gameplay {

class AnimPlayer : public Component {};
class ManualTarget : public Component {};
/// On enemies that hop, and on those that sprout. Their clips and BlockerEnemy do the showing.
class SquishAnimation : public Component {};
class GroundPopUp : public Component {};

struct ParallaxLayer {
    Ref<SpriteRenderer> spriteRenderer;
    float parallaxFactor = 0.5f;
    Vec2 initialPosition{};
};

}  // namespace Brindlecove::Gameplay
