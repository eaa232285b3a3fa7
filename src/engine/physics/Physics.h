#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Hits.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

class Solver;
class Triggers;

/// The settings of Box2D's bodies that touch, by its names, for what must land as its bodies do without being one: a
/// piece of debris. The solver checks those that the library fixes against its own; the rounds of a step are ours, and
/// given to both.
namespace Box2D {
/// The rounds of each step that settle speeds, then positions.
inline constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// How deep one may sink into another and be left there, and the skin around each polygon: two touch when their
/// outlines are twice that apart.
inline constexpr float kLinearSlop = 0.005f, kPolygonRadius = 2 * kLinearSlop;
/// The part of what is left of a sinking that each round puts right, and the most that one round moves.
inline constexpr float kBaumgarte = 0.2f, kMaxLinearCorrection = 0.2f;
/// A contact that closes slower than this does not bounce.
inline constexpr float kRestitutionThreshold = 1;
}  // namespace Box2D

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

/// The field's physics: it steps the rigid bodies, tells objects of their contacts afterwards, and answers where
/// colliders are.
///
/// A collider that is switched off, or whose object is, leaves its triggers at the next step; an object that is itself
/// inactive by then hears nothing of it. Queries see objects where they are at the moment of asking, triggers included,
/// and list them in the order in which they were enabled.
class Physics : public System {
public:
    static Physics& Get() { return World::Get().Use<Physics>(); }

    Physics();
    ~Physics() override;

    Vec2 gravity{0, -9.81f};
    /// Set once, before anything is on the field.
    Layers layers;

    /// The nearest collider on the ray, which is one that it starts inside if there is any. It passes through the
    /// colliders of `ignored` and its children.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers,
                                  const SceneObject* ignored = nullptr) const;
    Hits OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers) const;
    /// The frontmost object that takes touches at a point.
    SceneObject* TouchableAt(Vec2 point) const;

    void StepPhysics() override;

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    template <class Visit>
    void ForEachNear(const Rect& area, LayerMask mask, Visit visit) const;
    bool IsFiled() const { return filedAt == SceneObject::LayerChanges(); }
    void FileByLayer() const;

    /// In the order in which they were enabled.
    std::vector<Collider*> colliders;
    /// The same, apart by layer, as they were when no object had changed its layer since `filedAt`.
    mutable std::array<std::vector<Collider*>, Layers::kMost> byLayer;
    mutable std::optional<std::uint64_t> filedAt;
    /// What a query has found near, before it looks closer.
    mutable std::vector<std::pair<Collider*, const Shape*>> near;
    std::uint64_t lastSerial = 0;
    std::unique_ptr<Solver> solver;
    std::unique_ptr<Triggers> triggers;
};

}  // namespace Brindlecove::Engine
