/*
 * Each frame of a run, the buddy's place between the rear and front marks is turned into a height
 * for its stand, approached at limited speed. SetRise then moves the stand, the health bar and the
 * drawing order together, so they cannot drift apart.
 */
#include "gameplay/run/MarchingLane.h"

#include "gameplay/effects/HealthBar.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {
namespace {

constexpr float kRearRise = -0.75f, kFrontRise = 0.4f, kSidestepSpeed = 1.5f;
constexpr float kOrdersPerUnit = 200;

}  // namespace

void MarchingLane::OnFrame() {
    const GameManager& game = GameManager::Instance();
    if (!game.isStart) return;
    const float rear = game.buddiestPos.front()->Position().x, front = game.buddiestPos.back()->Position().x;
    // With marks at 2 and 6, a buddy at 5 gets 0.75. The marks must not share one x, or this
    // divides by zero.
    const float ahead = std::clamp((Object().Position().x - rear) / (front - rear), 0.f, 1.f);
    const float rise = stand->LocalPosition().y, step = kSidestepSpeed * Time().delta;
    const float goal = std::lerp(kRearRise, kFrontRise, ahead);
    if (std::abs(goal - rise) > 0.01f) SetRise(std::clamp(goal, rise - step, rise + step));
}

void MarchingLane::SetRise(float rise) {
    Vec2& barOffset = Object().Get<HitableObject>()->healthBarOffset;
    // Adds only the change in height, so it must be worked out before the stand moves.
    barOffset.y += rise - stand->LocalPosition().y;
    if (auto* bar = Object().GetBelow<HealthBar>()) bar->Object().SetLocalPosition(barOffset);
    stand->SetLocalPosition({0, rise});
    // Lower means nearer: a rise of -0.75 gives order 300, and 0.4 gives 70.
    Object().Get<Players>()->rig->Group().sortingOrder = kMiddleOrder - static_cast<int>(rise * kOrdersPerUnit);
}

}  // namespace Brindlecove::Gameplay
