#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/run/BattleLayers.h"

/// The pieces from which the skills' shows are put together. Places are in world units from the parent.
namespace Brindlecove::Scenes::Stagecraft {

inline constexpr int kOnGround = Gameplay::Sorting::Shadows, kInFront = Gameplay::Sorting::Effects;

inline constexpr Color kGold = Rgb(0xffc83d), kDust = Rgb(0xe8cf9a), kIce = Rgb(0xbff0ff), kChi = Rgb(0x49d2ff);
inline constexpr Color kVenom = Rgb(0x8fe03c), kShade = Rgb(0x9a4fe0), kEmber = Rgb(0xf0502a);

SceneObject& Point(SceneObject& parent, Vec2 at, Vec2 scale = Vec2{1});
/// Of the things in one layer, those made later are drawn over those made earlier.
SpriteRenderer& Picture(SceneObject& parent, Sprite sprite, Vec2 at, Vec2 scale, int layer = kInFront);
ParticleSystem& Spray(SceneObject& parent, Vec2 at, const ParticleSystem::Settings& settings, int layer = kInFront);
/// One picture that grows from one size to another as it fades.
ParticleSystem& Flash(SceneObject& parent, Sprite sprite, Vec2 at, float from, float to, float seconds,
                      Color color = kWhite, int layer = kInFront);
/// A ring that runs outwards along the ground.
void Shockwave(SceneObject& parent, Vec2 at, float width, Color color);

/// Runs each time that the object comes out of the pool.
void WhenShown(SceneObject& object, std::function<void()> show);
/// Whenever it is shown, it springs up from nothing after a delay, stays a while, and shrinks away.
void PopUp(SceneObject& object, float delay, float stay);
/// Whenever it is shown, it turns at that many degrees a second.
void Spin(SceneObject& object, float speed);

}  // namespace Brindlecove::Scenes::Stagecraft
