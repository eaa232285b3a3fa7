/*
 * Shifts the scenery in the late step of the frame, by the camera's travel or round its position.
 */
#include "gameplay/run/BackgroundParallax.h"

#include "engine/render/Camera.h"

namespace Brindlecove::Gameplay {

void BackgroundParallax::OnLateFrame() {
    const float camPos = Camera::Main()->Object().Position().x;
    const float travelled = camPos - std::exchange(lastCamPos, camPos);
    if (travelled == 0) return;
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        backgrounds[i]->Translate({travelled * (i < parallaxFactors.size() ? parallaxFactors[i] : 1), 0});
}

void SceneryLoop::OnLateFrame() {
    const float middle = Camera::Main()->Object().Position().x - Object().Position().x;
    for (const auto& child : Object().Children()) {
        Vec2 position = child->LocalPosition();
        position.x += wind * Time().delta;
        // Moves by whole spans: with a span of 40 and the middle at 100, a child at 75 is -0.625
        // spans off, which rounds to -1 and puts it at 115.
        position.x -= span * std::round((position.x - middle) / span);
        child->SetLocalPosition(position);
    }
}

}  // namespace Brindlecove::Gameplay
