#pragma once

#include "gameplay/run/PropsLevelEnvironment.h"

namespace Brindlecove::Scenes {

/// The landscape behind the battle, from the sky to the path, and the weather in front of it.
Gameplay::PropsLevelEnvironment& AddScenery(SceneObject& root);

}  // namespace Brindlecove::Scenes
