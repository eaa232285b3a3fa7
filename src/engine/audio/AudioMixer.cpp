/*
 * Works out a group's gain from its parameter plus a gliding snapshot level; both are decibels, so
 * adding them multiplies the gains.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Brindlecove::Engine {

float AudioMixer::Parameter(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void AudioMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    // This must run before glideStart changes, since SnapshotLevel reads the old glide. A group
    // that the new snapshot leaves out keeps a target of 0 and glides back to it.
    for (auto& [group, glide] : glides) glide = {.from = SnapshotLevel(group)};
    for (const auto& [group, level] : snapshot) glides[group].to = level;
    glideStart = Time().realNow;
    glideSeconds = seconds;
}

float AudioMixer::Gain(const MixerGroup* group) const {
    if (!group) return 1;
    const float level = Parameter(group->volumeParameter) + SnapshotLevel(group);
    // At -20 this gives 0.1, at 0 it gives 1.
    return level <= kSilence ? 0 : std::pow(10.f, level / 20);
}

float AudioMixer::SnapshotLevel(const MixerGroup* group) const {
    const auto found = glides.find(group);
    if (found == glides.end()) return 0;
    const double progress = glideSeconds > 0 ? std::min((Time().realNow - glideStart) / glideSeconds, 1.0) : 1;
    return std::lerp(found->second.from, found->second.to, static_cast<float>(progress));
}

}  // namespace Brindlecove::Engine
