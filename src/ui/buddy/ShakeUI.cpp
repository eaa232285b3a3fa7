/*
 * Swings the object in a burst that dies down, and books the next burst each time, so the loop
 * runs until the pending call is killed.
 */
#include "ui/buddy/ShakeUI.h"

#include <numbers>

namespace Brindlecove::UI {

namespace {

constexpr float kDegrees = 15, kSwings = 10, kInterval = 5;

}  // namespace

void ShakeUI::OnEnabled() { ShakeAfter(Random::Between(5, 9)); }

void ShakeUI::ShakeAfter(float seconds) {
    schedule = Tween::DelayedCall(*this, seconds, [this] { Shake(); }).InGameTime();
}

void ShakeUI::Shake() {
    // Ten half waves make five full swings: at time 0.05 the angle is 15 * 0.95 = 14.25 degrees,
    // and at 1 it is back to 0.
    const auto swing = [this](float time) {
        Object().SetAngle(kDegrees * (1 - time) * std::sin(time * kSwings * std::numbers::pi_v<float>));
    };
    Tween::Value(*this, 0, 1, 1, swing).With(Ease::Linear);
    // The interval counts from the start of this swing, not from its end.
    ShakeAfter(kInterval);
}

}  // namespace Brindlecove::UI
