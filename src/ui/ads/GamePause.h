#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

/// Holds the game still for as long as its object is shown, so that no battle is lost behind an ad. A pace that
/// somebody sets meanwhile is kept for afterwards.
class GamePause : public Component {
public:
    void OnEnabled() override { pace = std::exchange(Time().scale, 0); }
    void OnLateFrame() override {
        if (Time().scale > 0) OnEnabled();
    }
    void OnDisabled() override {
        if (Time().scale == 0) Time().scale = pace;
    }

private:
    float pace = 1;
};

}  // namespace Brindlecove::UI
