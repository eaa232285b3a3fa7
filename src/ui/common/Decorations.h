#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

/// Hops twice now and then, to catch the eye. Once disabled it stays still for good.
class UIBob : public Component {
public:
    float moveAmount = 50, moveDuration = 0.3f;
    /// The pause between two pairs of hops is drawn once from this range.
    Vec2 delayRange{3, 7};

    void OnFirstFrame() override;
    void OnDisabled() override { sequence.Kill(); }

private:
    Tween sequence;
};

/// Turns clockwise without end: a sunburst behind a prize.
class UIRotator : public Component {
public:
    explicit UIRotator(float speed = 100) : speed(speed) {}

    /// In degrees a second.
    void SetSpeed(float newSpeed) { speed = newSpeed; }

    void OnFrame() override { Object().SetAngle(std::fmod(Object().Angle() - speed * Time().delta, 360.f)); }

private:
    float speed;
};

}  // namespace Brindlecove::UI
