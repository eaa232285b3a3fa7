#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

class StageManager;

/// The lobby's way to the stage map, which lives in a scene of its own.
class MapButton : public Component {
public:
    void ShowMap();

private:
    Routine FindAndShowMap();

    Ref<StageManager> stageManager;
};

}  // namespace Brindlecove::UI
