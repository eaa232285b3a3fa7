/*
 * Collects the options for one sound, then borrows an emitter from the pool, sets it up and starts
 * it.
 */
#include "systems/audio/SoundBuilder.h"

namespace Brindlecove::Systems::Audio {

constexpr float kPitchSpread = 0.05f;

SoundBuilder& SoundBuilder::WithPosition(Vec2 value) {
    position = value;
    return *this;
}

SoundBuilder& SoundBuilder::WithRandomPitch() {
    randomPitch = true;
    return *this;
}

Ref<SoundEmitter> SoundBuilder::PlayAndReturn(const SoundData* data) const {
    if (!data) {
        Log::Error("SoundData is null");
        return nullptr;
    }
    if (!soundPool.CanPlaySound(*data)) return nullptr;

    SoundEmitter& emitter = soundPool.Get();
    emitter.Initialize(*data);
    emitter.Object().SetPosition(position);
    // Has to follow Initialize, which overwrites the source's settings: a pitch of 1 set there
    // ends up between 0.95 and 1.05.
    if (randomPitch) emitter.WithRandomPitch(-kPitchSpread, kPitchSpread);
    if (data->frequentSound) soundPool.ListAsFrequent(emitter);
    emitter.Play();
    return emitter;
}

}  // namespace Brindlecove::Systems::Audio
