#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/Layers.h"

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
    };
    /// What the inner loop reads of a collider, packed together.
    struct Candidate {
        Rect bounds;
        LayerMask layer;
        const Collider* collider;
    };

    void SurveyTrigger(const Collider& trigger, LayerMask met);

    std::vector<Candidate> candidates;
    /// Both sorted by their serials.
    std::vector<Overlap> current, previous;
};

}  // namespace Brindlecove::Engine
