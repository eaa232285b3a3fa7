/*
 * Turns a finger's press and lift into a click and draws the pressed or disabled look. Clicks end
 * in Clicked, where Button raises OnClick but Toggle flips its state instead.
 */
#include "engine/ui/Button.h"

namespace Brindlecove::Engine {

void Button::Click() {
    if (IsUsable()) Clicked();
}

void Button::FingerUp(bool stillOnIt) {
    // The press is cleared even if the finger slid off, and before any handler runs.
    if (std::exchange(pressed, false) && stillOnIt) Click();
}

void Button::ShowState(DrawContext& context) const {
    if (!showsState) return;
    if (!interactable) {
        context.disabled = true;
        context.tint *= Color{0.85f, 0.85f, 0.85f, 1};
    } else if (pressed) {
        constexpr float kSunk = 0.95f;
        // The shrink leaves this point in place: 0.95 of it plus the 0.05 shift.
        const Vec2 foot = Object().WorldRect().At({0.5f, 0.2f});
        context.view = context.view * Affine::From(foot * (1 - kSunk), 0, Vec2{kSunk});
        context.tint *= Color{0.9f, 0.9f, 0.9f, 1};
    }
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    // Handlers run after the looks have switched.
    SetOnWithoutNotify(value);
    OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool value) {
    on = value;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

}  // namespace Brindlecove::Engine
