#pragma once

#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// The health of an object, if it is alive and not on that side.
inline HitableObject* FoeOf(Side side, const SceneObject& object) {
    auto* hitable = object.Get<HitableObject>();
    return hitable && hitable->side != side && hitable->IsAlive() ? hitable : nullptr;
}

}  // namespace Brindlecove::Gameplay
