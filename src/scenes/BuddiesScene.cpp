#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildBuddies(SceneObject&) {}

}  // namespace Brindlecove::Scenes
