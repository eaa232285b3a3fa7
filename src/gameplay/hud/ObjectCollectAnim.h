#pragma once

#include <functional>

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// A coin on its way from a fallen enemy to the run's counter.
class ObjectCollectAnim : public Component {
public:
    /// Flies to the target, wherever that moves meanwhile, and goes back to the pool.
    void PlayCollectAnimation(SceneObject& target, std::function<void()> onComplete = {});
};

}  // namespace Brindlecove::Gameplay
