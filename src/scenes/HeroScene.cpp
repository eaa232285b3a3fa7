#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildHero(SceneObject&) {}

}  // namespace Brindlecove::Scenes
