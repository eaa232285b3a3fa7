/*
 * Places an object's active children in a row, a column or a grid. Arrange collects them afresh on
 * each call, Begin turns the content's length into a starting distance and may resize the object,
 * and Put converts distances from the left or top edge into anchored positions.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Interface.h"

namespace Brindlecove::Engine {
namespace {

constexpr int kX = 0, kY = 1;

/// Puts a child's middle that far from its parent's left or top edge.
void Put(SceneObject& child, int axis, float distance, Vec2 room) {
    const Place& place = child.GetPlace();
    const float anchor = glm::mix(place.anchorMin[axis], place.anchorMax[axis], place.pivot[axis]) * room[axis];
    Vec2 position = place.position;
    // In a room 400 high, a child with pivot and anchors at 0.5 and a distance of 50 gets 350 -
    // 200 = 150 above its anchor.
    position[axis] =
        (axis == kX ? distance : room.y - distance) + (place.pivot[axis] - 0.5f) * place.size[axis] - anchor;
    child.SetLocalPosition(position);
}

}  // namespace

void Layout::OnCreated() { Interface::Get().layouts.emplace_back(this); }

void Layout::Arrange() {
    items.clear();
    for (const auto& child : Object().Children())
        if (child->IsActiveSelf()) items.push_back(child.get());
    // An empty grid takes the line path, since ArrangeGrid needs a first child; a fitted object
    // still shrinks to its padding.
    if (kind == Kind::Grid && !items.empty())
        ArrangeGrid();
    else
        ArrangeLine(kind == Kind::Row ? kX : kY);
}

float Layout::Begin(int axis, float length) {
    Vec2 size = Object().Size();
    // With size 300, padding 10 and length 180 there are 100 to spare, so an align of 0.5 begins
    // at 60.
    if (!fitsContent) return padding + (size[axis] - 2 * padding - length) * align;
    size[axis] = length + 2 * padding;
    Object().SetSize(size);
    return padding;
}

void Layout::ArrangeLine(int axis) {
    // There is one gap fewer than there are children. With none the sum stays negative, hence the
    // max below.
    float length = -spacing;
    for (const SceneObject* item : items) length += item->GetPlace().size[axis] + spacing;
    float pen = Begin(axis, std::max(length, 0.f));
    // Read after Begin, which may have changed the size.
    const Vec2 room = Object().Size();
    for (SceneObject* item : items) {
        const float size = item->GetPlace().size[axis];
        Put(*item, axis, pen + size / 2, room);
        pen += size + spacing;
    }
}

void Layout::ArrangeGrid() {
    const Vec2 cell = items.front()->GetPlace().size, pitch = cell + spacing;
    const int count = static_cast<int>(items.size());
    // The last column needs no gap after it: a width of 320 with cells of 100 and spacing 10 holds
    // 330 / 110 = 3.
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>((Object().Size().x + spacing) / pitch.x));
    const int rows = (count + across - 1) / across;
    const float top = Begin(kY, rows * pitch.y - spacing);
    const Vec2 room = Object().Size();
    for (int i = 0; i < count; ++i) {
        const int row = i / across, inRow = centerLastRow ? std::min(across, count - row * across) : across;
        Put(*items[i], kX, room.x / 2 + (i % across - (inRow - 1) / 2.f) * pitch.x, room);
        Put(*items[i], kY, top + row * pitch.y + cell.y / 2, room);
    }
}

}  // namespace Brindlecove::Engine
