/*
 * Scrolls by moving the content's local y, clamped to its range. Finger movement shifts it
 * directly; OnLateFrame measures the speed while held, and spends it as a glide afterwards.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/World.h"

namespace Brindlecove::Engine {
namespace {
/// How fast a glide dies away, a second. It goes its starting speed over this far.
constexpr float kFriction = 4;
constexpr float kUnitsPerNotch = 450;
}  // namespace

float ScrollView::MaxOffset() const { return std::max(0.f, content->Size().y - Object().Size().y); }

void ScrollView::MoveTo(float offset) {
    content->SetLocalPosition({content->LocalPosition().x, glm::clamp(offset, 0.f, MaxOffset())});
}

void ScrollView::SetOffset(float offset) {
    MoveTo(offset);
    velocity = 0;
}

// A glide that fades exponentially covers about its speed divided by the friction, so this factor
// makes one notch worth about 450 units.
void ScrollView::Wheel(float notches) { velocity -= notches * kUnitsPerNotch * kFriction; }

void ScrollView::FingerDown(Vec2 pixel) {
    held = true;
    velocity = 0;
    fingerY = ToLocal(pixel).y;
}

void ScrollView::FingerMoved(Vec2 pixel) {
    const float before = std::exchange(fingerY, ToLocal(pixel).y);
    MoveTo(Offset() + fingerY - before);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time().realDelta;
    if (held && seconds > 0) {
        // Blending in 40% of the newest speed evens out jerky frames.
        velocity = glm::mix(velocity, (Offset() - lastOffset) / seconds, 0.4f);
    } else {
        MoveTo(Offset() + velocity * seconds);
        // An offset that did not move has met an end, so the glide stops there.
        const bool spent = std::abs(velocity) < 10 || Offset() == lastOffset;
        velocity = spent ? 0 : velocity * std::exp(-kFriction * seconds);
    }
    lastOffset = Offset();
}

void ScrollView::OnDisabled() {
    held = false;
    velocity = 0;
}

}  // namespace Brindlecove::Engine
