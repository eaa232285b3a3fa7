#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"

namespace Brindlecove::Engine {

/// Keeps track of what is inside each trigger. Box2D's sensors only notice dynamic bodies, and here a tweened shot must
/// hit a camp that has no body at all, so triggers are tested directly, with Box2D's geometry.
class Triggers {
public:
    /// Finds the overlaps anew. `colliders` are in the order in which they were enabled.
    void Survey(std::span<Collider* const> colliders, const Layers& layers);
    /// Tells of what has left since the survey before, and then of what has entered.
    void Deliver();

private:
    struct Overlap {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Contact contact;
        bool isNew = true;
        /// Whether it was found again, and carried into the survey after.
        bool goesOn = false;
    };
    /// What the inner loop reads of a collider, packed together.
    struct Candidate {
        Rect bounds;
        LayerMask layer;
        const Collider* collider;
        /// What it is part of, if that is a rigid body.
        const RigidBody* body;
    };

    void SurveyTrigger(const Collider& trigger, LayerMask met);
    void Meet(const Collider& trigger, const Collider& other);

    /// In the order of the colliders.
    std::vector<Candidate> candidates;
    /// Places in `candidates`: of the narrow ones from left to right, and of the wide ones, which any trigger may meet.
    std::vector<std::uint32_t> narrow, wide;
    /// Those that a trigger may meet, back in their order.
    std::vector<std::uint32_t> near;
    /// Both sorted by their serials.
    std::vector<Overlap> current, previous;
    /// How far through `previous` the survey has looked for what it finds again.
    std::size_t seen = 0;
};

}  // namespace Brindlecove::Engine
