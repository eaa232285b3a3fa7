/*
 * Sizes a root canvas to the screen, and registers each canvas with the Interface when it is
 * created.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Interface.h"

namespace Brindlecove::Engine {

Vec2 Canvas::SizeFor(Vec2 referenceSize) {
    const Vec2 screen = World::Get().screen.size, unitsPerPixel = referenceSize / screen;
    // The larger ratio wins: 1920x4080 on a 1080x1920 screen compares 1.78 with 2.125 and gives
    // 2295x4080 units.
    return screen * std::max(unitsPerPixel.x, unitsPerPixel.y);
}

void Canvas::FitScreen() {
    if (Object().Parent()->GetAbove<Canvas>()) return;
    const Vec2 screen = World::Get().screen.size, size = SizeFor(referenceSize);
    Object().SetSize(size);
    Object().SetScale(screen.x / size.x);
    Object().SetLocalPosition(screen / 2.f);
}

void Canvas::OnCreated() {
    Interface::Get().canvases.emplace_back(this);
    FitScreen();
}

}  // namespace Brindlecove::Engine
