#include "engine/physics/Triggers.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"

namespace Brindlecove::Engine {
namespace {

bool AreOneThing(const SceneObject& a, const SceneObject& b) {
    const RigidBody* body = a.GetAbove<RigidBody>();
    return &a == &b || (body && body == b.GetAbove<RigidBody>());
}

}  // namespace

void Triggers::Survey(std::span<Collider* const> colliders, const Layers& layers) {
    std::swap(current, previous);
    current.clear();
    if (std::ranges::none_of(colliders, &Collider::isTrigger)) return;

    // A collider on a layer that no trigger meets is never looked at, so its shape need not be brought up to date:
    // spinning debris would otherwise be rebuilt at every step.
    LayerMask metByAny = 0;
    for (const Collider* collider : colliders)
        if (collider->isTrigger) metByAny |= layers.MetBy(collider->Object().layer);
    candidates.clear();
    for (const Collider* collider : colliders) {
        const LayerMask layer = MaskOf(collider->Object().layer);
        if (layer & metByAny) candidates.push_back({collider->Placed().Bounds(), layer, collider});
    }
    for (const Collider* collider : colliders)
        if (collider->isTrigger) SurveyTrigger(*collider, layers.MetBy(collider->Object().layer));
}

void Triggers::SurveyTrigger(const Collider& trigger, LayerMask met) {
    const Shape& shape = trigger.Placed();
    const Rect reach = shape.Bounds();
    for (const auto& [bounds, layer, other] : candidates) {
        if (!(layer & met) || !Touch(reach, bounds)) continue;
        if (other->isTrigger && other->serial <= trigger.serial) continue;  // That pair has had its turn.
        if (AreOneThing(trigger.Object(), other->Object()) || !shape.Overlaps(other->Placed())) continue;
        current.push_back({{trigger.serial, other->serial}, Contact(trigger, *other)});
    }
}

void Triggers::Deliver() {
    for (const Overlap& before : previous) {
        const auto now = std::ranges::lower_bound(current, before.serials, {}, &Overlap::serials);
        if (now != current.end() && now->serials == before.serials)
            *now = before;
        else
            before.contact.End(&Component::OnTriggerExit);
    }
    for (Overlap& overlap : current)
        if (std::exchange(overlap.isNew, false)) overlap.contact.Begin(&Component::OnTriggerEnter);
}

}  // namespace Brindlecove::Engine
