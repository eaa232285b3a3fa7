#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildFooter(SceneObject&) {}

}  // namespace Brindlecove::Scenes
