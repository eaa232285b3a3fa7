#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

/// Wiggles now and then, to catch the eye.
class ShakeUI : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override { schedule.Kill(); }

private:
    void ShakeAfter(float seconds);
    void Shake();

    Tween schedule;
};

}  // namespace Brindlecove::UI
