/*
 * Passes the start and end of a meeting to the components of both objects, checking first that the
 * listener is still in the same active life.
 */
#include "engine/physics/Contact.h"

namespace Brindlecove::Engine {

Contact::Side::Side(const Collider& collider)
    : object(collider.Object()), active(collider.Object().WhileActive()), enabled(collider.WhileEnabled()) {}

void Contact::Begin(Hook hook) {
    for (const int side : {0, 1}) {
        // Asked again for each side, because the first listener may switch off either collider;
        // the second is then not marked as told, and End skips it.
        if (!sides[0].enabled.IsAlive() || !sides[1].enabled.IsAlive()) return;
        sides[side].told = true;
        Tell(side, hook);
    }
}

void Contact::End(Hook hook) const {
    for (const int side : {0, 1})
        if (sides[side].told) Tell(side, hook);
}

void Contact::Tell(int side, Hook hook) const {
    const Side& listener = sides[side];
    SceneObject* other = sides[1 - side].object.Get();
    if (!other || !listener.active.IsAlive()) return;
    listener.object->Send([&](Component& component) {
        // An earlier component's hook may have deactivated the object.
        if (listener.active.IsAlive()) (component.*hook)(*other);
    });
}

}  // namespace Brindlecove::Engine
