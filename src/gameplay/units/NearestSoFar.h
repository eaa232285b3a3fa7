#pragma once

#include <limits>

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Keeps the nearest of the objects that it is shown; of two equally near, the first.
class NearestSoFar {
public:
    explicit NearestSoFar(Vec2 from) : from(from) {}

    void Consider(SceneObject& object) {
        const float distance = glm::distance(from, object.Position());
        if (distance >= least) return;
        least = distance;
        found = &object;
    }

    SceneObject* found = nullptr;

private:
    Vec2 from;
    float least = std::numeric_limits<float>::max();
};

}  // namespace Brindlecove::Gameplay
