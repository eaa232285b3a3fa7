#pragma once

#include "scenes/kit/Kit.h"
#include "ui/common/ButtonAudio.h"

namespace Brindlecove::Kit {

/// Gives a button a sound of its own, on top of the click of every touch.
inline Button& WithSound(Button& button, AudioKey key) {
    auto& audio = button.Object().Add<UI::ButtonAudio>();
    audio.audioKey = key;
    button.OnClick.Subscribe(audio, &UI::ButtonAudio::PlaySFX);
    return button;
}

}  // namespace Brindlecove::Kit
