#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"
#include "platform/Calendar.h"

namespace Brindlecove::Gameplay {

/// An ad offer that rests for ten minutes after each press. It goes by the calendar, so a restart does not cut the
/// wait short.
class TimerButtonAds : public Component {
public:
    static constexpr std::chrono::seconds kCooldownSeconds{600};

    Ref<Label> timerText;
    Ref<Button> button;
    /// The first shows while it rests, and the second otherwise.
    Ref<SceneObject> panelTimer, panelAmountCoin;
    /// The preference that holds the time of the last press.
    std::string LastPressKey;

    void ButtonAdsPressed();
    void CheckCooldown();
    void IsPanelTimer(bool isShow);

    void OnFirstFrame() override;
    void OnFrame() override {
        if (isCooldown) CheckCooldown();
    }

private:
    Platform::UtcTime lastPressTime{};
    bool isCooldown = false;
};

}  // namespace Brindlecove::Gameplay
