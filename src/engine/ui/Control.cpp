/*
 * Registers controls with the Interface, and answers whether one can be used.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Interface.h"

namespace Brindlecove::Engine {

void Control::OnCreated() {
    auto& controls = Interface::Get().controls;
    // Dead entries are dropped only when the list would otherwise have to grow.
    if (controls.size() == controls.capacity()) std::erase(controls, nullptr);
    controls.emplace_back(this);
}

bool Control::IsUsable() const {
    for (const SceneObject* above = &Object(); above; above = above->Parent())
        if (const auto* group = above->Get<FadeGroup>(); group && !group->interactable) return false;
    return IsLive() && interactable;
}

}  // namespace Brindlecove::Engine
