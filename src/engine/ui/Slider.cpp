/*
 * Keeps a value from 0 to 1, and shows it through the fill image and the knob's anchors, where
 * either is set.
 */
#include "engine/ui/Slider.h"

namespace Brindlecove::Engine {

void Slider::SetValue(float to) {
    const float before = value;
    SetValueWithoutNotify(to);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (value != before) OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float to) {
    value = glm::clamp(to, 0.f, 1.f);
    if (fillImage) fillImage->fill = value;
    if (!knob) return;
    Place place = knob->GetPlace();
    place.anchorMin.x = place.anchorMax.x = value;
    knob->SetPlace(place);
}

void Slider::FingerMoved(Vec2 pixel) {
    const Rect& track = Object().LocalRect();
    SetValue((ToLocal(pixel).x - track.min.x) / track.Size().x);
}

}  // namespace Brindlecove::Engine
