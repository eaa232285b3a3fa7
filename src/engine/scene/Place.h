#pragma once

#include "engine/Geometry.h"

namespace Brindlecove::Engine {

/// Where a rectangle sits in its parent's. Anchors are fractions of the parent; `size` is added to what they span, and
/// `position` leads from them to the pivot.
///
/// In the named places, an offset is the gap to each edge in the name, measured inwards; along an axis that the name
/// leaves out it is the shift from the middle, right and up. The pivot is always the centre, so things pop and turn
/// well.
struct Place {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{}, size{};

    static Place Center(Vec2 offset, Vec2 size) { return Pinned({0.5f, 0.5f}, offset, size); }
    static Place Top(Vec2 offset, Vec2 size) { return Pinned({0.5f, 1}, offset, size); }
    static Place Bottom(Vec2 offset, Vec2 size) { return Pinned({0.5f, 0}, offset, size); }
    static Place Left(Vec2 offset, Vec2 size) { return Pinned({0, 0.5f}, offset, size); }
    static Place Right(Vec2 offset, Vec2 size) { return Pinned({1, 0.5f}, offset, size); }
    static Place TopLeft(Vec2 offset, Vec2 size) { return Pinned({0, 1}, offset, size); }
    static Place TopRight(Vec2 offset, Vec2 size) { return Pinned({1, 1}, offset, size); }
    static Place BottomLeft(Vec2 offset, Vec2 size) { return Pinned({0, 0}, offset, size); }
    static Place BottomRight(Vec2 offset, Vec2 size) { return Pinned({1, 0}, offset, size); }

    /// Only a size, for a child of a row, a column or a grid.
    static Place Sized(Vec2 size) { return Center({}, size); }

    /// The whole parent, less margins.
    static Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Place Fill(float left, float top, float right, float bottom) {
        return {{0, 0}, {1, 1}, Vec2{0.5f}, Vec2{left - right, bottom - top} / 2.f, -Vec2{left + right, top + bottom}};
    }

    /// As wide as the parent, less a margin on each side.
    static Place TopBand(float gap, float height, float margin = 0) { return Top({0, gap}, {0, height}).Wide(margin); }
    static Place BottomBand(float gap, float height, float margin = 0) {
        return Bottom({0, gap}, {0, height}).Wide(margin);
    }

    /// The middle of the parent, as tall as it less two gaps.
    static Place Pillar(float width, float top = 0, float bottom = 0) {
        return {{0.5f, 0}, {0.5f, 1}, Vec2{0.5f}, {0, (bottom - top) / 2}, {width, -top - bottom}};
    }

    /// The same place with another pivot, for what must grow from one side.
    Place Pivot(Vec2 at) const { return {anchorMin, anchorMax, at, position + (at - pivot) * size, size}; }

private:
    static Place Pinned(Vec2 anchor, Vec2 offset, Vec2 size) {
        const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
        return {anchor, anchor, Vec2{0.5f}, offset * inwards + (0.5f - anchor) * size, size};
    }
    Place Wide(float margin) const {
        return {{0, anchorMin.y}, {1, anchorMax.y}, pivot, position, {-2 * margin, size.y}};
    }
};

}  // namespace Brindlecove::Engine
