/*
 * Lends emitters from a free list, makes a new one when that list is empty, and takes them back
 * for reuse. `Get` puts an emitter on the active list, where it stays until `ReturnToPool` takes
 * it off; `ListAsFrequent` adds it to a second list as well, whose front `CanPlaySound` stops to
 * make room.
 */
#include "managers/SoundManager.h"

namespace Brindlecove::Managers {

bool SoundManager::CanPlaySound(const Systems::Audio::SoundData& data) {
    if (!data.frequentSound || frequentSoundEmitters.size() < maxSoundInstances) return true;
    // Reached only when the cap itself is zero: there is nothing to stop, so the sound is refused.
    if (frequentSoundEmitters.empty()) return false;
    if (const Ref<SoundEmitter> oldest = frequentSoundEmitters.front()) {
        oldest->Stop();
        return true;
    }
    // Left in the list, it would have every later frequent sound refused too.
    frequentSoundEmitters.pop_front();
    Log::Info("SoundEmitter is already released");
    return false;
}

SoundManager::SoundEmitter& SoundManager::Get() {
    if (freeEmitters.empty())
        freeEmitters.emplace_back(Object().Instantiate(emitterTemplate, false).Get<SoundEmitter>());
    const Ref<SoundEmitter> emitter = freeEmitters.back();
    freeEmitters.pop_back();
    emitter->pool = this;
    emitter->Object().SetActive(true);
    return *activeSoundEmitters.emplace_back(emitter);
}

void SoundManager::ListAsFrequent(SoundEmitter& emitter) {
    // The emitter keeps its own place in the list, so `ReturnToPool` can take it out without a
    // search.
    emitter.Node = frequentSoundEmitters.emplace(frequentSoundEmitters.end(), emitter);
}

void SoundManager::ReturnToPool(SoundEmitter& emitter) {
    // An emitter not on the active list is not lent out. Taken in a second time, it would stand in
    // the free list twice and be lent to two sounds at once.
    if (std::erase(activeSoundEmitters, &emitter) == 0) {
        if (collectionCheck) Log::Error("A sound emitter was returned to the pool twice");
        return;
    }
    if (const auto node = std::exchange(emitter.Node, std::nullopt)) frequentSoundEmitters.erase(*node);
    // Or it would play its last sound on being taken again.
    emitter.Initialize({});
    emitter.Object().SetActive(false);
    if (freeEmitters.size() < maxPoolSize)
        freeEmitters.emplace_back(emitter);
    else
        emitter.Object().Destroy();
}

void SoundManager::StopAll() {
    // Walks a copy, because an emitter returned to the pool while the loop runs changes the active
    // list.
    for (const auto& emitter : std::vector(activeSoundEmitters))
        if (emitter) emitter->Stop();
    frequentSoundEmitters.clear();
}

void SoundManager::StopByEmitter(Ref<SoundEmitter> emitter) {
    if (emitter && emitter->IsAlive()) emitter->Stop();
}

void SoundManager::StopByClip(AudioClip clip, bool stopAll) {
    if (!clip) return;
    for (const auto& emitter : std::vector(activeSoundEmitters)) {
        if (!emitter || emitter->Data().clip != clip) continue;
        emitter->Stop();
        if (!stopAll) return;
    }
}

}  // namespace Brindlecove::Managers
