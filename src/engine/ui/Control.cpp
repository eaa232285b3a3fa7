#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace Brindlecove::Engine {

bool Control::IsUsable() const {
    for (const SceneObject* above = &Object(); above; above = above->Parent())
        if (const auto* group = above->Get<FadeGroup>(); group && !group->interactable) return false;
    return IsLive() && interactable;
}

}  // namespace Brindlecove::Engine
