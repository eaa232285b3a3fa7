#pragma once

// Private to the physics: it shows Box2D's types.

#include <box2d/box2d.h>

#include <optional>

#include "engine/physics/Collider.h"

namespace Brindlecove::Engine {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

inline bool Touch(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// A collider's outline under some transform, as Box2D's geometry. The turn and the scale are baked in and the move is
/// kept apart, so that following an object that only travels costs next to nothing.
class Shape {
public:
    Shape() = default;
    static Shape Circle(Vec2 center, float radius);

    void Follow(const Collider& collider, const Affine& to) {
        if (revision != collider.revision || to.x != baked.x || to.y != baked.y) Bake(collider, {to.x, to.y, {}});
        position = to.origin;
    }
    /// Takes the collider's outline with all of `transform` in its vertices.
    void Bake(const Collider& collider, const Affine& transform);
    /// Whether baking again would change nothing that could be seen.
    bool IsBakedAs(const Collider& collider, const Affine& transform) const;

    const b2Shape& Geometry() const { return isRound ? static_cast<const b2Shape&>(circle) : polygon; }
    Rect Bounds() const { return {bounds.min + position, bounds.max + position}; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far along the line it is first met, from 0 to 1. A line that starts inside it meets it at once.
    std::optional<float> Intercept(Vec2 from, Vec2 to) const;

private:
    void BakeCircle(Vec2 center, float radius);
    b2Transform Transform() const;

    std::optional<unsigned> revision;
    Affine baked;
    Vec2 position{};
    Rect bounds;
    bool isRound = true;
    /// A rectangle standing straight, which meets another such wherever their bounds touch.
    bool isUpright = false;
    b2CircleShape circle;
    b2PolygonShape polygon;
};

inline const Shape& Collider::Placed() const {
    placed->Follow(*this, Object().ToWorld());
    return *placed;
}

}  // namespace Brindlecove::Engine
