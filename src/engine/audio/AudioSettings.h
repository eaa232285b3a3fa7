#pragma once

#include "engine/audio/AudioClip.h"

namespace Brindlecove::Engine {

struct MixerGroup;

/// What a source plays, and how.
struct AudioSettings {
    AudioClip clip;
    const MixerGroup* mixerGroup = nullptr;
    bool loop = false;
    /// Plays whenever the source is enabled.
    bool playOnAwake = false;
    float volume = 1;
    /// Also the speed: at 2 a clip is over in half its length.
    float pitch = 1;
};

}  // namespace Brindlecove::Engine
