#pragma once

#include "engine/physics/Collider.h"

namespace Brindlecove::Engine {

/// Two colliders that have met, remembered so that the news can wait until after the step. By then a listener may have
/// switched either off, or even sent it through the pool, and news of one life must not reach the next.
class Contact {
public:
    using Hook = void (Component::*)(SceneObject& other);

    Contact(const Collider& first, const Collider& second) : sides{Side(first), Side(second)} {}

    /// Tells both objects that they met, for as long as both colliders stay on.
    void Begin(Hook hook);
    /// Tells each object that heard of the meeting, and has stayed active since, that it is over.
    void End(Hook hook) const;

private:
    struct Side {
        explicit Side(const Collider& collider);

        Ref<SceneObject> object;
        Lifetime::Token active, enabled;
        bool told = false;
    };

    void Tell(int side, Hook hook) const;

    Side sides[2];
};

}  // namespace Brindlecove::Engine
