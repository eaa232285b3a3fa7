#pragma once

#include <list>
#include <optional>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "systems/audio/SoundData.h"

namespace Brindlecove::Systems::Audio {

class SoundPool;

/// A pooled object that plays one sound effect, and goes back to its pool when that is over.
class SoundEmitter : public Component {
public:
    using List = std::list<Ref<SoundEmitter>>;

    /// The pool that lent it out. The emitter's object is a child of the pool's, so the pool outlives it.
    SoundPool* pool = nullptr;

    /// Its place among the frequent sounds, while it plays one.
    std::optional<List::iterator> Node;

    const SoundData& Data() const { return data; }
    bool IsAlive() const { return Object().IsActive(); }

    void Initialize(const SoundData& sound);
    /// Adds an amount from that range to the pitch.
    void WithRandomPitch(float min, float max);

    void Play();
    /// Also returns it to the pool.
    void Stop();
    void FadeOutAndStop(float duration);

    void OnCreated() override { audioSource = Object().GetOrAdd<AudioSource>(); }

private:
    Routine WaitForSoundToEnd();

    Ref<AudioSource> audioSource;
    RoutineHandle endWatcher;
    SoundData data;
};

}  // namespace Brindlecove::Systems::Audio
