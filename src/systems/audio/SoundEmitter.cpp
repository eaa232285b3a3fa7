/*
 * Runs one audio source from start to end: Play sets a watcher that calls Stop once the source
 * falls silent, and Stop hands the emitter back to its pool.
 */
#include "systems/audio/SoundEmitter.h"

#include "core/AudioExtensions.h"
#include "systems/audio/SoundPool.h"

namespace Brindlecove::Systems::Audio {

void SoundEmitter::Initialize(const SoundData& sound) {
    data = sound;
    audioSource->settings = sound;
}

void SoundEmitter::WithRandomPitch(float min, float max) { audioSource->settings.pitch += Random::Range(min, max); }

void SoundEmitter::Play() {
    // A watcher left from an earlier Play would otherwise also call Stop at the end.
    endWatcher.Stop();
    audioSource->Play();
    endWatcher = Start(WaitForSoundToEnd());
}

void SoundEmitter::Stop() {
    endWatcher.Stop();
    audioSource->Stop();
    if (pool) pool->ReturnToPool(*this);
}

void SoundEmitter::FadeOutAndStop(float duration) {
    if (IsAlive()) Start(Core::AudioExtensions::FadeOut(audioSource, duration));
}

Routine SoundEmitter::WaitForSoundToEnd() {
    co_await Until([&] { return !audioSource->IsPlaying(); });
    Stop();
}

}  // namespace Brindlecove::Systems::Audio
