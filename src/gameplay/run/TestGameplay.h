#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Loads the records that a battle needs, so that its scene can be tried without the loading screen.
class TestGameplay : public Component {
public:
    void StartGame();

    void OnCreated() override { StartGame(); }
};

}  // namespace Brindlecove::Gameplay
