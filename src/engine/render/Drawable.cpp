#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/Stage.h"
#include "engine/ui/Canvas.h"

namespace Brindlecove::Engine {
namespace {

float WorldDepth(const SceneObject& object) {
    return object.depth + (object.Parent() ? WorldDepth(*object.Parent()) : 0);
}

}  // namespace

void Drawable::OnEnabled() {
    if (auto* group = Object().Parent()->GetAbove<SortingGroup>())
        group->members.Add(*this);
    else if (!Object().GetAbove<Canvas>())
        World::Get().Use<Stage>().field.Add(*this);
}

void DrawQueue::Add(Drawable& drawable) {
    if (std::exchange(drawable.queue, this) == this) return;
    if (entries.size() == entries.capacity()) Prune();  // A game that is never drawn must not pile them up.
    entries.push_back({{}, drawable});
}

Drawable* DrawQueue::Held(const Entry& entry) {
    Drawable* drawable = entry.drawable.Get();
    if (!drawable || drawable->queue != this) return nullptr;
    if (drawable->IsLive()) return drawable;
    drawable->queue = nullptr;
    return nullptr;
}

void DrawQueue::Prune() {
    std::erase_if(entries, [this](const Entry& entry) { return !Held(entry); });
}

void DrawQueue::Draw(const DrawContext& context, bool betweenSteps) {
    // What has gone is dropped in the same pass that works out where the rest stand.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (const Drawable* drawable = Held(entries[i]))
            entries[kept++] = {{drawable->sortingLayer, drawable->sortingOrder, -WorldDepth(drawable->Object())},
                               entries[i].drawable};
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    if (!std::ranges::is_sorted(entries, {}, &Entry::key)) std::ranges::stable_sort(entries, {}, &Entry::key);

    DrawContext shifted = context;
    for (const auto& [key, drawable] : entries) {
        if (betweenSteps) shifted.view.origin = context.view * drawable->Object().DrawOffset();
        drawable->Draw(shifted);
    }
}

void SortingGroup::Draw(const DrawContext& context) {
    DrawContext inner = context;
    inner.tint *= color;
    members.Draw(inner, false);
}

}  // namespace Brindlecove::Engine
