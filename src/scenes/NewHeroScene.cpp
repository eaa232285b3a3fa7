#include "scenes/Scenes.h"

namespace Brindlecove::Scenes {

void BuildNewHero(SceneObject&) {}

}  // namespace Brindlecove::Scenes
