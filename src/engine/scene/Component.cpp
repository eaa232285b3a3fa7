#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Brindlecove::Engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Sync();
}

void Component::Destroy() { World::Get().doomedComponents.emplace_back(this); }

RoutineHandle Component::Start(Routine routine) {
    if (!object->IsActive()) return {};
    // Bound to routineLife, which Sync does not renew: switching off the component alone leaves
    // its routines running.
    return World::Get().routines.Start(std::move(routine), routineLife.Current());
}

void Component::Create() {
    if (created || !object->IsActive()) return;
    created = true;
    Log::Guarded([this] { OnCreated(); });
}

void Component::Sync() {
    // The flag flips before the hook runs, so a hook that calls SetEnabled re-enters Sync with the
    // state already up to date.
    if (live == (created && enabled && object->IsActive())) return;
    live = !live;
    if (live) {
        World::Get().Enlist(*this);
        Log::Guarded([this] { OnEnabled(); });
    } else {
        // Ends the span first, so listeners bound to it are already dead when OnDisabled runs.
        enabledLife.Renew();
        Log::Guarded([this] { OnDisabled(); });
    }
}

}  // namespace Brindlecove::Engine
