#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {
class UIManager;
}

namespace Brindlecove::Scenes {

/// The panel with a buddy's two offers. It has a canvas of its own, so it opens over either mode's cards.
void EvolutionChoice(SceneObject& root, Gameplay::UIManager& ui);

}  // namespace Brindlecove::Scenes
