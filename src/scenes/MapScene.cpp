#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildMap(SceneObject&) {}

}  // namespace Brindlecove::Scenes
