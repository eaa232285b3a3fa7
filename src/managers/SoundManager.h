#pragma once

#include <vector>

#include "core/Singleton.h"
#include "systems/audio/SoundBuilder.h"

namespace Brindlecove::Managers {

/// Keeps the emitters that play sound effects, as its children, and lends them out. Frequent sounds are capped, so that
/// a crowded battle cannot pile them up: the oldest gives way to the newest.
class SoundManager : public Core::PersistentSingleton<SoundManager>, public Systems::Audio::SoundPool {
public:
    using SoundEmitter = Systems::Audio::SoundEmitter;

    Template emitterTemplate{"SoundEmitter", [](SceneObject& object) { object.Add<SoundEmitter>(); }};
    /// Whether returning an emitter twice is reported as an error.
    bool collectionCheck = true;
    std::size_t defaultCapacity = 10;
    /// At most this many free emitters are kept.
    std::size_t maxPoolSize = 100;
    /// At most this many frequent sounds play together.
    std::size_t maxSoundInstances = 30;

    Systems::Audio::SoundBuilder CreateSoundBuilder() { return Systems::Audio::SoundBuilder(*this); }
    bool CanPlaySound(const Systems::Audio::SoundData& data) override;
    SoundEmitter& Get() override;
    void ListAsFrequent(SoundEmitter& emitter) override;
    void ReturnToPool(SoundEmitter& emitter) override;

    void StopAll();
    void StopByEmitter(Ref<SoundEmitter> emitter);
    /// Stops the first emitter that plays the clip, or all of them.
    void StopByClip(AudioClip clip, bool stopAll);

    /// Both oldest first.
    const std::vector<Ref<SoundEmitter>>& ActiveSoundEmitters() const { return activeSoundEmitters; }
    const SoundEmitter::List& FrequentSoundEmitters() const { return frequentSoundEmitters; }

    void OnFirstFrame() override { freeEmitters.reserve(defaultCapacity); }

private:
    std::vector<Ref<SoundEmitter>> freeEmitters, activeSoundEmitters;
    SoundEmitter::List frequentSoundEmitters;
};

}  // namespace Brindlecove::Managers
