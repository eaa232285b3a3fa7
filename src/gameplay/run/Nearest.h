#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Of the components that still exist, the one nearest to a point; of two as near, the earlier.
template <class T>
T* Nearest(const std::vector<Ref<T>>& candidates, Vec2 point) {
    const auto distanceTo = [&](const T& candidate) { return glm::distance(candidate.Object().Position(), point); };
    T* nearest = nullptr;
    for (const Ref<T>& candidate : candidates)
        if (candidate && (!nearest || distanceTo(*candidate) < distanceTo(*nearest))) nearest = candidate.Get();
    return nearest;
}

}  // namespace Brindlecove::Gameplay
