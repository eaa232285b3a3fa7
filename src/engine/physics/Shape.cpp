/*
 * Bakes collider outlines into Box2D circles or polygons and answers point, overlap and ray
 * questions about them. Follow bakes only turn and scale and keeps the move in `position`, while
 * the solver calls Bake with the whole transform relative to a body. Bounds and queries add
 * `position` afterwards, so both uses share the same code.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <span>

namespace Brindlecove::Engine {
namespace {

/// Box2D cannot make a polygon of a sliver, which is what an object scaled to nothing has.
bool HasArea(std::span<const b2Vec2> corners) {
    for (const b2Vec2& a : corners) {
        for (const b2Vec2& b : corners) {
            const b2Vec2 first = a - corners[0], second = b - corners[0];
            const float longest = std::max(first.Length(), second.Length());
            // Every ordered pair is tried, so a mirrored outline passes as well. A box 1 wide and
            // 0.005 high gives a cross product of 0.005, below the limit of about 0.01, and counts
            // as a sliver.
            if (b2Cross(first, second) > 2 * b2_linearSlop * longest) return true;
        }
    }
    return false;
}

bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < b2_linearSlop; }

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    Shape shape;
    shape.BakeCircle(center, radius);
    return shape;
}

void Shape::BakeCircle(Vec2 center, float radius) {
    isRound = true;
    isUpright = false;
    circle.m_p = ToBox2D(center);
    circle.m_radius = std::max(radius, 0.f);
    bounds = Rect::Around(center, Vec2{2 * circle.m_radius});
}

void Shape::Bake(const Collider& collider, const Affine& transform) {
    // Follow and IsBakedAs compare against these two, so they must be stored on the circle path
    // too.
    revision = collider.revision;
    baked = transform;
    const auto& [corners, radius, offset] = collider.outline;

    std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
    std::ranges::transform(corners, vertices.begin(),
                           [&](Vec2 at) { return ToBox2D(transform * (at + collider.Offset())); });
    if (!HasArea({vertices.data(), corners.size()})) {
        // Circles have no corners and so arrive here: radius 0.5 under scales of 2 and 1 becomes
        // 1. A collapsed polygon has radius 0 and shrinks to a point at its offset.
        BakeCircle(transform * offset, radius * std::max(glm::length(transform.x), glm::length(transform.y)));
        return;
    }
    isRound = false;
    polygon.Set(vertices.data(), static_cast<int>(corners.size()));
    bounds = {FromBox2D(vertices[0]), FromBox2D(vertices[0])};
    for (const b2Vec2& vertex : std::span(vertices.data(), corners.size()))
        bounds = {glm::min(bounds.min, FromBox2D(vertex)), glm::max(bounds.max, FromBox2D(vertex))};
    // Exact comparison works because the bounds were taken from the same vertices. A box turned
    // even slightly fails, and is left to Box2D's own test.
    isUpright = polygon.m_count == 4 && std::ranges::all_of(std::span(polygon.m_vertices, 4), [&](b2Vec2 vertex) {
                    return (vertex.x == bounds.min.x || vertex.x == bounds.max.x) &&
                           (vertex.y == bounds.min.y || vertex.y == bounds.max.y);
                });
}

bool Shape::IsBakedAs(const Collider& collider, const Affine& transform) const {
    // Compares with the transform last baked, not the last one asked about, so small drifts add up
    // until they force a new bake.
    return revision == collider.revision && Near(transform.x, baked.x) && Near(transform.y, baked.y) &&
           Near(transform.origin, baked.origin);
}

b2Transform Shape::Transform() const {
    b2Transform transform;
    transform.SetIdentity();
    // Only the move is passed on; the turn is already in the vertices and would otherwise be
    // applied twice.
    transform.p = ToBox2D(position);
    return transform;
}

bool Shape::Contains(Vec2 point) const { return Geometry().TestPoint(Transform(), ToBox2D(point)); }

bool Shape::Overlaps(const Shape& other) const {
    // Box2D would find them no distance apart.
    if (isUpright && other.isUpright && Touch(Bounds(), other.Bounds())) return true;
    return b2TestOverlap(&Geometry(), 0, &other.Geometry(), 0, Transform(), other.Transform());
}

std::optional<float> Shape::Intercept(Vec2 from, Vec2 to) const {
    // Box2D's ray cast reports no hit for a ray that starts inside a shape.
    if (Contains(from)) return 0;
    b2RayCastOutput hit{};
    if (!Geometry().RayCast(&hit, {ToBox2D(from), ToBox2D(to), 1}, Transform(), 0)) return std::nullopt;
    return hit.fraction;
}

}  // namespace Brindlecove::Engine
