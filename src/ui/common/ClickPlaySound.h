#pragma once

#include "engine/input/Finger.h"
#include "managers/AudioManager.h"

namespace Brindlecove::UI {

/// Answers every touch with a click, wherever it lands.
class ClickPlaySound : public Component {
public:
    void OnFrame() override {
        if (Finger::Get().WentDown()) Managers::AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
    }
};

}  // namespace Brindlecove::UI
