#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// One of the pips on a buddy's card that count the levels up to its next evolution.
class LevelBoxIndicator : public Component {
public:
    Ref<SceneObject> activeIndicator;

    void ActivateBox(bool activate) { activeIndicator->SetActive(activate); }
};

}  // namespace Brindlecove::Gameplay
