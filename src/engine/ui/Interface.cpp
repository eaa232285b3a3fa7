/*
 * Draws the canvases, lays them out, and finds what lies under a pixel. Drawing walks the canvases
 * upwards in order and each tree from parent to children; hit testing walks the same trees
 * backwards, so what was drawn last is found first. Both walks leave a nested canvas to its own
 * turn in Ordered. LayOut drops dead references, then sizes canvases before it arranges layouts.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace Brindlecove::Engine {
namespace {

template <class T>
T* Live(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

/// Whether a child is drawn and touched as a part of its parent's canvas.
bool Belongs(const SceneObject& child) { return child.IsActive() && !child.Get<Canvas>(); }

SceneObject* Hit(SceneObject& object, Vec2 pixel) {
    // A group that lets touches through hides its whole branch from them, children included.
    if (const auto* group = Live<FadeGroup>(object); group && !group->blocksTouch) return nullptr;
    const auto inside = [&] { return !object.WorldRect().IsEmpty() && object.WorldRect().Contains(pixel); };
    if (Live<Clipper>(object) && !inside()) return nullptr;

    // Children are asked before the object itself, and the last one first, since it is drawn on
    // top.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
        if (SceneObject* hit = Belongs(**child) ? Hit(**child, pixel) : nullptr) return hit;

    const auto* image = Live<Image>(object);
    return (Live<Control>(object) || (image && image->blocksTouch)) && inside() ? &object : nullptr;
}

// The context is passed by value, so a fade reaches this branch and not its siblings. The clip is
// shared through the list, and has to be put back by hand.
void DrawTree(const SceneObject& object, DrawContext context) {
    if (const auto* group = Live<FadeGroup>(object)) context.tint.a *= group->alpha;
    if (context.tint.a <= 0) return;
    if (const auto* button = Live<Button>(object)) button->ShowState(context);
    if (auto* drawable = Live<Drawable>(object)) drawable->Draw(context);
    // Leaving here needs no restoring, as the clip has not been touched yet.
    if (object.Children().empty() || object.Get<SortingGroup>()) return;

    Rect& clip = context.list.clip;
    const Rect outerClip = clip;
    if (Live<Clipper>(object)) clip = clip.Intersection(context.view * object.WorldRect());
    // Of a long list, only the entries in or near view are looked into.
    const bool isList = object.Get<Layout>();
    // With a clip 1000 high, entries up to 100 beyond either edge are still visited, which leaves
    // room for children that reach outside their entry.
    const Rect near = Rect::Around(clip.Center(), clip.Size() * 1.2f);
    for (const auto& child : object.Children()) {
        if (isList && child->WorldRect().Intersection(near).IsEmpty()) continue;
        if (Belongs(*child)) DrawTree(*child, context);
    }
    clip = outerClip;
}

}  // namespace

std::vector<Canvas*> Interface::Ordered() const {
    std::vector<Canvas*> ordered;
    for (const auto& canvas : canvases)
        if (canvas && canvas->IsLive()) ordered.push_back(canvas.Get());
    // Stable, so canvases of equal order stay in the order in which they were created.
    std::ranges::stable_sort(ordered, {}, &Canvas::order);
    return ordered;
}

SceneObject* Interface::HitTest(Vec2 pixel) {
    const auto ordered = Ordered();
    for (auto canvas = ordered.rbegin(); canvas != ordered.rend(); ++canvas)
        if (SceneObject* hit = Hit((*canvas)->Object(), pixel)) return hit;
    return nullptr;
}

Control* Interface::ControlAt(Vec2 pixel) {
    const SceneObject* hit = HitTest(pixel);
    return hit ? hit->GetAbove<Control>() : nullptr;
}

Rect Interface::VisibleRect(const SceneObject& object) {
    if (!object.IsActive()) return {};
    Rect visible = object.WorldRect().Intersection({{}, World::Get().screen.size});
    // The climb ends at the nearest canvas, because DrawTree starts afresh there, with no fade or
    // clip from further up.
    for (const SceneObject* above = &object; above; above = above->Get<Canvas>() ? nullptr : above->Parent()) {
        if (const auto* group = Live<FadeGroup>(*above); group && group->alpha <= 0) return {};
        if (Live<Clipper>(*above)) visible = visible.Intersection(above->WorldRect());
    }
    return visible;
}

void Interface::Draw(DrawList& list) const {
    for (const Canvas* canvas : Ordered()) DrawTree(canvas->Object(), {list});
}

void Interface::LayOut() {
    // The loops below follow these references without a check, so the dead ones must go first.
    std::erase(canvases, nullptr);
    std::erase(layouts, nullptr);
    for (const auto& canvas : canvases) canvas->FitScreen();
    // Inner layouts are created later, and must know their sizes first.
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout)
        if ((*layout)->IsLive()) (*layout)->Arrange();
}

}  // namespace Brindlecove::Engine
