#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/Field.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Engine {
void Drawable::OnEnabled() {
    if (auto* group = Object().Parent()->GetAbove<SortingGroup>())
        group->members.Add(*this);
    else if (!Object().GetAbove<Overlay>())
        Field::Get().drawables.Add(*this);
}

void DrawQueue::Add(Drawable& drawable) {
    if (std::exchange(drawable.queue, this) == this) return;
    if (entries.size() == entries.capacity()) Prune();  // A game that is never drawn must not pile them up.
    entries.push_back(
        {{}, &drawable, &drawable.Object(), drawable.Existence(), dynamic_cast<SpriteRenderer*>(&drawable)});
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
    const float lag = World::Get().Time().stepProgress - 1;
    const Vec2 still = context.view * (Vec2{} * lag);
    DrawContext shifted = context;
    const auto draw = [&](const Entry& entry) __attribute__((always_inline)) {
        const SceneObject& object = *entry.object;
        if (betweenSteps)
            shifted.view.origin = object.IsDrawnBetweenSteps() ? context.view * object.DrawOffset(lag) : still;
        if (entry.sprite)
            entry.sprite->DrawAt(shifted, object.ToWorld());
        else
            entry.drawable->Draw(shifted);
    };

    // One pass drops what has gone, works out where the rest stand and draws them, for as long as they stand in order,
    // as they mostly do from one frame to the next. Should one be out of order, the rest are only ranked, and what was
    // drawn is taken back, sorted and drawn again. Nothing goes while the picture is drawn, so the rest are then held
    // without a check.
    const DrawList::Mark start = context.list.Here();
    std::size_t kept = 0;
    bool sorted = true;
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Drawable* drawable = Held(entries[i]);
        if (!drawable) continue;
        Entry& slot = entries[kept];
        if (kept != i) slot = entries[i];
        slot.key = {std::int64_t{drawable->sortingLayer} * (std::int64_t{1} << 32) + drawable->sortingOrder,
                    -slot.object->WorldDepth()};
        sorted = sorted && (kept == 0 || !(slot.key < entries[kept - 1].key));
        if (sorted) draw(slot);
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    if (sorted) return;

    context.list.Rewind(start);
    std::ranges::stable_sort(entries, {}, &Entry::key);
    for (const Entry& entry : entries) draw(entry);
}

void SortingGroup::Draw(const DrawContext& context) {
    DrawContext inner = context;
    inner.tint *= color;
    members.Draw(inner, false);
}

}  // namespace Brindlecove::Engine
