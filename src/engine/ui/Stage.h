#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

/// What a world shows: the field through its camera, and the canvases over it.
class Stage : public System {
public:
    /// Works out the current frame's picture. It changes nothing in the game, and is only done when somebody looks.
    const DrawList& Draw();

private:
    DrawList list;
};

}  // namespace Brindlecove::Engine
