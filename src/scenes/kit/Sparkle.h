#pragma once

#include "engine/particles/ParticleSystem.h"
#include "scenes/kit/Kit.h"

namespace Brindlecove::Kit {

/// Stars that come and go all over an object.
void Twinkle(SceneObject& parent, Vec2 area, float rate);
/// Something that drifts down over the whole screen.
ParticleSystem& Shower(SceneObject& screen, Sprite sprite, Color color, Color otherColor, float rate);
ParticleSystem& Confetti(SceneObject& screen);

}  // namespace Brindlecove::Kit
