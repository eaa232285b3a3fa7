#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace Brindlecove::Engine {

class Control;
class Layout;

/// All the canvases of a world: lays them out, draws them, and finds what a touch lands on.
class Interface : public System {
public:
    static Interface& Get() { return World::Get().Use<Interface>(); }

    /// The topmost control, or picture that blocks touches, at a pixel.
    SceneObject* HitTest(Vec2 pixel);
    /// The control that would take a touch there: the one that was hit, or the nearest above what was hit.
    Control* ControlAt(Vec2 pixel);
    /// The pixels of an object that are on the screen and not clipped. Empty if it is inactive or faded out.
    static Rect VisibleRect(const SceneObject& object);

    /// The active canvases, bottom first.
    std::vector<Canvas*> Ordered() const;

    void Draw(DrawList& list) const;
    void LayOut() override;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Layout>> layouts;
    /// Every control that has ever been shown, so that a script finds one by name without a search.
    std::vector<Ref<Control>> controls;
};

}  // namespace Brindlecove::Engine
