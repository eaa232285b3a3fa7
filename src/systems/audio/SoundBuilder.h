#pragma once

#include "systems/audio/SoundEmitter.h"
#include "systems/audio/SoundPool.h"

namespace Brindlecove::Systems::Audio {

/// One request for a sound: `CreateSoundBuilder().WithRandomPitch().Play(&data)`.
class SoundBuilder {
public:
    explicit SoundBuilder(SoundPool& soundPool) : soundPool(soundPool) {}

    SoundBuilder& WithPosition(Vec2 value);
    SoundBuilder& WithRandomPitch();

    void Play(const SoundData* data) const { PlayAndReturn(data); }
    /// The emitter that plays it; none if the sound was refused.
    Ref<SoundEmitter> PlayAndReturn(const SoundData* data) const;

private:
    SoundPool& soundPool;
    Vec2 position{};
    bool randomPitch = false;
};

}  // namespace Brindlecove::Systems::Audio
