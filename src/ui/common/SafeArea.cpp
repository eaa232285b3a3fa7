/*
 * Turns the screen's safe area into anchors on every frame, so a change of screen is picked up
 * without an event.
 */
#include "ui/common/SafeArea.h"

namespace Brindlecove::UI {

void SafeArea::OnFrame() {
    const Screen& screen = World::Get().screen;
    Place place = Object().GetPlace();
    const Rect before{place.anchorMin, place.anchorMax};
    // Anchors are fractions of the screen: a safe area starting at y 60 on a height of 2400 gives
    // 0.025.
    place.anchorMin = enableSafeArea && setBottom ? screen.safeArea.min / screen.size : Vec2{0};
    place.anchorMax = enableSafeArea ? screen.safeArea.max / screen.size : Vec2{1};
    if (before != Rect{place.anchorMin, place.anchorMax}) Object().SetPlace(place);
}

}  // namespace Brindlecove::UI
