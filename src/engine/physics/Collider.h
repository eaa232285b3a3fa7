#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

class Shape;

/// The room that an object takes up on the field, in its own units, on its own layer. A solid collider stops rigid
/// bodies; a trigger lets everything through and tells both objects what enters and leaves. Neither needs a rigid body,
/// and both follow their object however it is moved, turned or scaled.
///
///     shot.Add<CircleCollider>(0.3f).AsTrigger();
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    /// Whether a finger on it calls OnPress, OnDrag and OnRelease.
    bool takesTouches = false;
    /// How it slides and rebounds. Set these before it first meets anything.
    float friction = 0.4f, bounciness = 0;

    Collider& AsTrigger() {
        isTrigger = true;
        return *this;
    }
    Collider& Touchable() {
        takesTouches = true;
        return *this;
    }

    Vec2 Offset() const { return outline.offset; }
    void SetOffset(Vec2 offset) { Reshape({outline.corners, outline.radius, offset}); }

    /// The upright rectangle of the field that holds it now.
    Rect Bounds() const;
    /// Whether their bounds overlap or touch.
    bool BoundsTouch(const Collider& other) const;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// A convex polygon, or a circle if there are no corners.
    struct Outline {
        std::vector<Vec2> corners;
        float radius = 0;
        Vec2 offset{};
    };

    explicit Collider(Outline outline);
    void Reshape(Outline value);

    Outline outline;

private:
    friend class Physics;
    friend class Shape;
    friend class Solver;
    friend class Triggers;

    /// Its shape on the field, brought up to date with its object.
    const Shape& Placed() const;

    std::unique_ptr<Shape> placed;
    /// Counts the changes of its outline.
    unsigned revision = 0;
    /// New each time that it is enabled, and rising, which gives contacts and queries their order.
    std::uint64_t serial = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2{1}, Vec2 offset = {}) : Collider({Corners(size), 0, offset}) {}

    Vec2 Size() const { return outline.corners[2] * 2.f; }
    void SetSize(Vec2 size) { Reshape({Corners(size), 0, Offset()}); }

private:
    static std::vector<Vec2> Corners(Vec2 size);
};

/// It stays round when it is scaled unevenly, and takes the larger scale.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {}) : Collider({{}, radius, offset}) {}
};

/// The convex hull of some points. Of more than eight, the outermost eight are kept.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points, Vec2 offset = {})
        : Collider({Outermost(std::move(points)), 0, offset}) {}

    void SetPoints(std::vector<Vec2> points) { Reshape({Outermost(std::move(points)), 0, Offset()}); }

private:
    static std::vector<Vec2> Outermost(std::vector<Vec2> points);
};

}  // namespace Brindlecove::Engine
