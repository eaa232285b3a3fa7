/*
 * Works out the canvas's reference width from the shape of the screen, anew each frame, and then
 * has the canvas fit itself.
 */
#include "core/CanvasScalerAutoX.h"

#include "engine/ui/Canvas.h"

namespace Brindlecove::Core {

float CanvasScalerAutoX::MapRatioToX(float ratio) const {
    // By default a ratio of 0.6, halfway from 0.4 to 0.8, gives 2575.
    return glm::mix(xMin, xMax, (glm::clamp(ratio, rMin, rMax) - rMin) / (rMax - rMin));
}

float CanvasScalerAutoX::ReferenceWidth(Vec2 screen) const {
    screen = glm::max(screen, 1.f);
    const float longOverShort = std::max(screen.x / screen.y, screen.y / screen.x);
    // Long over short may reach about 1.78, which just takes in 16:9; longer screens get `xMin`.
    return std::abs(longOverShort - 4.f / 3) <= 0.45f ? MapRatioToX(screen.x / screen.y) : xMin;
}

Vec2 CanvasScalerAutoX::CanvasSize() {
    return Canvas::SizeFor({CanvasScalerAutoX().ReferenceWidth(World::Get().screen.size), Canvas::kReferenceSize.y});
}

void CanvasScalerAutoX::OnFrame() {
    Canvas& canvas = *Object().Get<Canvas>();
    canvas.referenceSize.x = ReferenceWidth(World::Get().screen.size);
    canvas.FitScreen();
}

}  // namespace Brindlecove::Core
