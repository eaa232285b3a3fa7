#pragma once

#include "managers/AudioManager.h"

namespace Brindlecove::UI {

/// A button's sound. The scene binds the button's click to one of the two ways of playing it.
class ButtonAudio : public Component {
public:
    AudioKey audioKey = AudioKey::None;
    const Data::SfxClipSO* sfxClip = nullptr;

    void PlaySFX() { Managers::AudioManager::Instance().PlaySFX(audioKey); }
    void PlaySFXClip() { Managers::AudioManager::Instance().PlaySFX(sfxClip); }
};

}  // namespace Brindlecove::UI
