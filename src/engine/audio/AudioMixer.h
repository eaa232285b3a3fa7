#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace Brindlecove::Engine {

/// Sounds that share a fader. A group is known by its address, so each is a constant.
struct MixerGroup {
    /// The mixer parameter that sets its level.
    std::string_view volumeParameter;
};

/// A mood of the mix: decibels added to some groups, on top of their parameters.
using MixerSnapshot = std::map<const MixerGroup*, float>;

/// The faders between the sources and the speaker. Levels are in decibels, and 0 leaves a sound as it is.
class AudioMixer : public System {
public:
    /// At this level and below, nothing is heard.
    static constexpr float kSilence = -80;

    static AudioMixer& Get() { return World::Get().Use<AudioMixer>(); }

    void SetParameter(std::string_view name, float decibels) { parameters[std::string(name)] = decibels; }
    float Parameter(std::string_view name) const;

    /// Glides there in real time, from wherever the last transition has got to.
    void TransitionTo(const MixerSnapshot& snapshot, float seconds);

    /// What the samples of a group are multiplied by; 1 for no group.
    float Gain(const MixerGroup* group) const;

private:
    float SnapshotLevel(const MixerGroup* group) const;

    struct Glide {
        float from = 0, to = 0;
    };

    std::map<std::string, float, std::less<>> parameters;
    std::map<const MixerGroup*, Glide> glides;
    double glideStart = 0, glideSeconds = 0;
};

}  // namespace Brindlecove::Engine
