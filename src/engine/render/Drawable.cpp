#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/Stage.h"
#include "engine/ui/Canvas.h"

namespace Brindlecove::Engine {
void Drawable::OnEnabled() {
    if (auto* group = Object().Parent()->GetAbove<SortingGroup>())
        group->members.Add(*this);
    else if (!Object().GetAbove<Canvas>())
        World::Get().Use<Stage>().field.Add(*this);
}

void DrawQueue::Add(Drawable& drawable) {
    if (std::exchange(drawable.queue, this) == this) return;
    if (entries.size() == entries.capacity()) Prune();  // A game that is never drawn must not pile them up.
    entries.push_back({{}, &drawable, drawable.Existence()});
}

Drawable* DrawQueue::Held(const Entry& entry) {
    Drawable* drawable = entry.existence.IsAlive() ? entry.drawable : nullptr;
    if (!drawable || drawable->queue != this) return nullptr;
    if (drawable->IsLive()) return drawable;
    drawable->queue = nullptr;
    return nullptr;
}

void DrawQueue::Prune() {
    std::erase_if(entries, [this](const Entry& entry) { return !Held(entry); });
}

void DrawQueue::Draw(const DrawContext& context, bool betweenSteps) {
    // What has gone is dropped in the same pass that works out where the rest stand, and whether they still stand in
    // order, as they mostly do. Nothing goes while the picture is drawn, so the rest are then held without a check.
    std::size_t kept = 0;
    bool sorted = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Drawable* drawable = Held(entries[i]);
        if (!drawable) continue;
        Entry& slot = entries[kept];
        if (kept != i) slot = entries[i];
        slot.key = {std::int64_t{drawable->sortingLayer} * (std::int64_t{1} << 32) + drawable->sortingOrder,
                    -drawable->Object().WorldDepth()};
        sorted = sorted && (kept == 0 || !(slot.key < entries[kept - 1].key));
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    if (!sorted) std::ranges::stable_sort(entries, {}, &Entry::key);

    const float lag = World::Get().Time().stepProgress - 1;
    const Vec2 still = context.view * (Vec2{} * lag);
    DrawContext shifted = context;
    for (const Entry& entry : entries) {
        if (betweenSteps) {
            const SceneObject& object = entry.drawable->Object();
            shifted.view.origin = object.IsDrawnBetweenSteps() ? context.view * object.DrawOffset(lag) : still;
        }
        entry.drawable->Draw(shifted);
    }
}

void SortingGroup::Draw(const DrawContext& context) {
    DrawContext inner = context;
    inner.tint *= color;
    members.Draw(inner, false);
}

}  // namespace Brindlecove::Engine
