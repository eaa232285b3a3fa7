#pragma once

#include "systems/audio/SoundEmitter.h"

namespace Brindlecove::Managers {
class SoundManager;
}

namespace Brindlecove::Systems::Audio {

/// One request for a sound: `CreateSoundBuilder().WithRandomPitch().Play(&data)`.
class SoundBuilder {
public:
    explicit SoundBuilder(Managers::SoundManager& soundManager) : soundManager(soundManager) {}

    SoundBuilder& WithPosition(Vec2 value);
    SoundBuilder& WithRandomPitch();

    void Play(const SoundData* data) const { PlayAndReturn(data); }
    /// The emitter that plays it; none if the sound was refused.
    Ref<SoundEmitter> PlayAndReturn(const SoundData* data) const;

private:
    Managers::SoundManager& soundManager;
    Vec2 position{};
    bool randomPitch = false;
};

}  // namespace Brindlecove::Systems::Audio
