#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildTutorial(SceneObject&) {}

}  // namespace Brindlecove::Scenes
