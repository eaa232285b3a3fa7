#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildGuardian(SceneObject&) {}

}  // namespace Brindlecove::Scenes
