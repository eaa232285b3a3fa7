#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>

#include "engine/physics/Solver.h"
#include "engine/physics/Triggers.h"

namespace Brindlecove::Engine {

Physics::Physics() : solver(std::make_unique<Solver>(layers)), triggers(std::make_unique<Triggers>()) {}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    colliders.push_back(&collider);
    if (IsFiled()) byLayer.at(collider.Object().Layer()).push_back(&collider);
    solver->Add(collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    if (IsFiled()) std::erase(byLayer.at(collider.Object().Layer()), &collider);
    solver->Remove(collider);
}

void Physics::StepPhysics() {
    solver->Step(Time().step, gravity);
    triggers->Survey(colliders, layers);
    solver->Deliver();
    triggers->Deliver();
}

void Physics::FileByLayer() const {
    for (std::vector<Collider*>& filed : byLayer) filed.clear();
    for (Collider* collider : colliders) byLayer.at(collider->Object().Layer()).push_back(collider);
    filedAt = SceneObject::LayerChanges();
}

// Anything may have moved since the last query, so a tree would have to be checked leaf by leaf before each one. Most
// queries look at a layer or two of a battle's few hundred colliders, so only those are looked at, each by its bounds;
// what is near is then taken in the order in which it was enabled.
template <class Visit>
void Physics::ForEachNear(const Rect& area, LayerMask mask, Visit visit) const {
    if (!IsFiled()) FileByLayer();
    near.clear();
    for (LayerMask rest = mask; rest != 0; rest &= rest - 1) {
        for (Collider* collider : byLayer[std::countr_zero(rest)])
            if (const Shape& shape = collider->Placed(); Touch(area, shape.Bounds()))
                near.emplace_back(collider, &shape);
    }
    std::ranges::sort(near, {}, [](const auto& found) { return found.first->serial; });
    for (const auto& [collider, shape] : near) visit(*collider, *shape);
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                       const SceneObject* ignored) const {
    const Vec2 end = direction == Vec2{} ? origin : origin + glm::normalize(direction) * distance;
    std::optional<RayHit> nearest;
    ForEachNear({glm::min(origin, end), glm::max(origin, end)}, mask, [&](Collider& collider, const Shape& shape) {
        if (ignored && (&collider.Object() == ignored || collider.Object().IsUnder(*ignored))) return;
        const auto along = shape.Intercept(origin, end);
        if (along && (!nearest || *along * distance < nearest->distance))
            nearest = {&collider, glm::mix(origin, end, *along), *along * distance};
    });
    return nearest;
}

Hits Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
    const Shape circle = Shape::Circle(center, radius);
    Hits hits;
    ForEachNear(circle.Bounds(), mask, [&](Collider& collider, const Shape& shape) {
        // Most of what a wide circle finds lies wholly inside it, which is much quicker to tell.
        const Rect bounds = shape.Bounds();
        const Vec2 farthest = glm::max(center - bounds.min, bounds.max - center);
        if (glm::dot(farthest, farthest) <= radius * radius || shape.Overlaps(circle)) hits.found.push_back(&collider);
    });
    return hits;
}

SceneObject* Physics::TouchableAt(Vec2 point) const {
    SceneObject* front = nullptr;
    ForEachNear({point, point}, kAllLayers, [&](Collider& collider, const Shape& shape) {
        if (collider.takesTouches && shape.Contains(point) && (!front || collider.Object().Depth() <= front->Depth()))
            front = &collider.Object();
    });
    return front;
}

}  // namespace Brindlecove::Engine
