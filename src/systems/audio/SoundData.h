#pragma once

#include "engine/audio/AudioSettings.h"

namespace Brindlecove::Systems::Audio {

/// The settings of one sound: those of its source, and whether it counts against the cap on frequent sounds.
struct SoundData : Engine::AudioSettings {
    bool frequentSound = false;
};

}  // namespace Brindlecove::Systems::Audio
