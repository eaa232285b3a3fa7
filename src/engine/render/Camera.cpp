/*
 * Registers the camera with the field when it is enabled, trails its target late in each frame,
 * and maps world units to pixels.
 */
#include "engine/render/Camera.h"

#include "engine/render/Field.h"

namespace Brindlecove::Engine {

Camera* Camera::Main() {
    Camera* camera = Field::Get().camera.Get();
    return camera && camera->IsLive() ? camera : nullptr;
}

void Camera::OnEnabled() { Field::Get().camera = this; }

// What is left shrinks by the same factor over equal times, whatever the frame rate: after lag
// seconds, exp(-3) or about 5% remains. A lag of zero must not reach the division.
void Camera::OnLateFrame() { Approach(lag > 0 ? 1 - std::exp(-3 * Time().delta / lag) : 1); }

void Camera::Approach(float fraction) {
    if (!target) return;
    const Vec2 position = Object().Position();
    Object().SetPosition({glm::mix(position.x, target->DrawnPosition().x + lead, fraction), position.y});
}

Rect Camera::View() const {
    const Vec2 screen = World::Get().screen.size;
    return Rect::Around(Object().Position(), screen * (2 * halfHeight / screen.y));
}

Affine Camera::ToScreen() const {
    const Vec2 screen = World::Get().screen.size;
    const float pixelsPerUnit = screen.y / (2 * halfHeight);
    return Affine::From(screen / 2.f - Object().Position() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

Affine Camera::ShakenView() const {
    // Waves whose lengths never line up pass for noise, and take nothing from the game's generator.
    const double t = Time().now * shakeFrequency;
    const Vec2 noise{std::sin(t * 23) + std::sin(t * 37 + 1), std::sin(t * 29 + 2) + std::sin(t * 43)};
    Affine view = ToScreen();
    // Each wave sum stays within 2 either way, so the shift is at most 0.14 of the amplitude per
    // axis, in world units.
    view.origin += view.Vector(noise * shakeAmplitude * 0.07f);
    return view;
}

}  // namespace Brindlecove::Engine
