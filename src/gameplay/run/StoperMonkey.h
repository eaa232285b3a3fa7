#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

class Players;

/// A zone that halts the hero, and the party with him, for as long as it is there.
class StoperMonkey : public Component {
public:
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;
    /// A zone that is switched off hears of no exit, so it lets go by itself.
    void OnDisabled() override { Release(); }

private:
    void Release();

    Ref<Players> held;
};

}  // namespace Brindlecove::Gameplay
