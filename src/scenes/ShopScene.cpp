#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildShop(SceneObject&) {}

}  // namespace Brindlecove::Scenes
