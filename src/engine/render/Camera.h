#pragma once

#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

/// The view of the field, centred on its object. It can trail a target sideways, and it can shake.
class Camera : public Component {
public:
    /// The one that was enabled last, if it still is.
    static Camera* Main();

    /// World units from the middle of the screen to its top.
    float halfHeight = 5;
    Color background{0, 0, 0, 1};

    Ref<SceneObject> target;
    /// How far to the right of the target it looks.
    float lead = 0;
    /// Seconds in which it makes up most of its distance from there.
    float lag = 0;

    /// How far and how fast the picture shakes. The camera's own position stays still.
    float shakeAmplitude = 0, shakeFrequency = 1;

    /// The part of the field that it shows.
    Rect View() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 pixel) const { return ToScreen().Inverse() * pixel; }
    Affine ShakenView() const;

    /// Goes to the target at once.
    void Snap() { Approach(1); }

    void OnEnabled() override;
    void OnLateFrame() override;

private:
    Affine ToScreen() const;
    void Approach(float fraction);
};

}  // namespace Brindlecove::Engine
