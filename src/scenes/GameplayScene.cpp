#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildGameplay(SceneObject&) {}

}  // namespace Brindlecove::Scenes
