#include "engine/physics/Triggers.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"

namespace Brindlecove::Engine {
namespace {

/// A candidate no wider than this is sought among its neighbours from the left, any other by every trigger. A crowd's
/// fighters are far narrower; the ground and its depths are far wider.
constexpr float kNarrow = 8;

}  // namespace

void Triggers::Survey(std::span<Collider* const> colliders, const Layers& layers) {
    std::swap(current, previous);
    current.clear();
    seen = 0;
    if (std::ranges::none_of(colliders, &Collider::isTrigger)) return;

    // A collider on a layer that no trigger meets is never looked at, so its shape need not be brought up to date:
    // spinning debris would otherwise be rebuilt at every step.
    LayerMask metByAny = 0;
    for (const Collider* collider : colliders)
        if (collider->isTrigger) metByAny |= layers.MetBy(collider->Object().Layer());
    candidates.clear();
    for (const Collider* collider : colliders) {
        const LayerMask layer = MaskOf(collider->Object().Layer());
        if (layer & metByAny)
            candidates.push_back(
                {collider->Placed().Bounds(), layer, collider, collider->Object().GetAbove<RigidBody>()});
    }
    narrow.clear();
    wide.clear();
    for (std::uint32_t i = 0; i < candidates.size(); ++i) {
        const Rect& bounds = candidates[i].bounds;
        (bounds.max.x - bounds.min.x <= kNarrow ? narrow : wide).push_back(i);  // Not a number is wide.
    }
    std::ranges::sort(narrow, {}, [this](std::uint32_t i) { return candidates[i].bounds.min.x; });
    for (const Collider* collider : colliders)
        if (collider->isTrigger) SurveyTrigger(*collider, layers.MetBy(collider->Object().Layer()));
}

void Triggers::SurveyTrigger(const Collider& trigger, LayerMask met) {
    const Shape& shape = trigger.Placed();
    const Rect reach = shape.Bounds();
    const RigidBody* body = trigger.Object().GetAbove<RigidBody>();
    const auto isNear = [&](std::uint32_t i) {
        const Candidate& candidate = candidates[i];
        return candidate.layer & met && Touch(reach, candidate.bounds);
    };
    // Whatever is narrow and touches the reach begins at most that width to the left of it.
    const auto leftOf = [this](std::uint32_t i) { return candidates[i].bounds.min.x; };
    const auto from = std::ranges::lower_bound(narrow, reach.min.x - kNarrow, {}, leftOf);
    const auto to = std::ranges::upper_bound(from, narrow.end(), reach.max.x, {}, leftOf);
    near.clear();
    std::ranges::copy_if(from, to, std::back_inserter(near), isNear);
    std::ranges::sort(near);
    const std::size_t narrowOnes = near.size();
    std::ranges::copy_if(wide, std::back_inserter(near), isNear);
    std::ranges::inplace_merge(near, near.begin() + static_cast<std::ptrdiff_t>(narrowOnes));

    for (const std::uint32_t i : near) {
        const Candidate& other = candidates[i];
        const Collider& collider = *other.collider;
        if (collider.isTrigger && collider.serial <= trigger.serial) continue;  // That pair has had its turn.
        const bool oneThing = &trigger.Object() == &collider.Object() || (body && body == other.body);
        if (oneThing || !shape.Overlaps(collider.Placed())) continue;
        Meet(trigger, collider);
    }
}

// The survey finds its overlaps in the order of their serials, as they were found the time before, so a meeting that
// goes on keeps its contact, which knows which lives it was told to.
void Triggers::Meet(const Collider& trigger, const Collider& other) {
    const std::pair serials{trigger.serial, other.serial};
    while (seen < previous.size() && previous[seen].serials < serials) ++seen;
    if (seen < previous.size() && previous[seen].serials == serials) {
        previous[seen].goesOn = true;
        current.push_back(std::move(previous[seen]));
        current.back().goesOn = false;
    } else {
        current.push_back({serials, Contact(trigger, other)});
    }
}

void Triggers::Deliver() {
    for (const Overlap& before : previous)
        if (!before.goesOn) before.contact.End(&Component::OnTriggerExit);
    for (Overlap& overlap : current)
        if (std::exchange(overlap.isNew, false)) overlap.contact.Begin(&Component::OnTriggerEnter);
}

}  // namespace Brindlecove::Engine
