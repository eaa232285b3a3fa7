#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildBattleInterface(SceneObject&) {}

}  // namespace Brindlecove::Scenes
