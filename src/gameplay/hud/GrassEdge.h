#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// The turf that hangs from the field over the wooden board. Where no grass grows, the board's bare rail shows.
class GrassEdge : public Component {
public:
    Ref<SceneObject> turf;

    void OnLateFrame() override;
};

}  // namespace Brindlecove::Gameplay
