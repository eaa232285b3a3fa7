/*
 * Registers a collider with the physics while it is enabled, and holds the outline that Shape
 * bakes into geometry when a query or step needs it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace Brindlecove::Engine {

Collider::Collider(Outline outline) : outline(std::move(outline)), placed(std::make_unique<Shape>()) {}

Collider::~Collider() = default;

void Collider::Reshape(Outline value) {
    outline = std::move(value);
    // Shape and Solver compare this count with the one they last baked, so without the increase
    // they would keep using the old outline.
    ++revision;
}

Rect Collider::Bounds() const { return Placed().Bounds(); }

bool Collider::BoundsTouch(const Collider& other) const { return Touch(Bounds(), other.Bounds()); }

void Collider::OnEnabled() { Physics::Get().Add(*this); }

void Collider::OnDisabled() { Physics::Get().Remove(*this); }

std::vector<Vec2> BoxCollider::Corners(Vec2 size) {
    const Vec2 half = size / 2.f;
    // Corner 2 must stay the positive half, since BoxCollider::Size doubles it: a 4 by 2 box gives
    // {2, 1}.
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> PolygonCollider::Outermost(std::vector<Vec2> points) {
    if (points.size() <= b2_maxPolygonVertices) return points;
    std::vector<Vec2> kept;
    // The directions are 45 degrees apart, and a point that is outermost in several of them is
    // kept several times.
    for (int i = 0; i < b2_maxPolygonVertices; ++i) {
        const Vec2 outwards = Direction(360.f * i / b2_maxPolygonVertices);
        kept.push_back(std::ranges::max(points, {}, [&](Vec2 point) { return glm::dot(point, outwards); }));
    }
    return kept;
}

}  // namespace Brindlecove::Engine
