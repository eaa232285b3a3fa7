#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildSettings(SceneObject&) {}

}  // namespace Brindlecove::Scenes
