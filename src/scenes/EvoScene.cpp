#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildEvo(SceneObject&) {}

}  // namespace Brindlecove::Scenes
