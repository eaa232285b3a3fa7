#pragma once

#include "engine/audio/AudioClip.h"

namespace Brindlecove::Engine {

struct MixerGroup;

enum class RolloffMode { Logarithmic, Linear };

/// What a source plays, and how.
struct AudioSettings {
    AudioClip clip;
    const MixerGroup* mixerGroup = nullptr;
    bool loop = false;
    /// Plays whenever the source is enabled.
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1;
    /// Also the speed: at 2 a clip is over in half its length.
    float pitch = 1;
    /// From -1, left, to 1, right. A stereo clip keeps its own picture.
    float panStereo = 0;

    // A sound's place in a room. The mix is flat and dry, with a voice for every sound, so these leave it unchanged.
    bool bypassEffects = false, bypassListenerEffects = false, bypassReverbZones = false;
    bool ignoreListenerVolume = false, ignoreListenerPause = false;
    int priority = 128;
    float spatialBlend = 0, reverbZoneMix = 1, dopplerLevel = 1, spread = 0;
    float minDistance = 1, maxDistance = 500;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
};

}  // namespace Brindlecove::Engine
