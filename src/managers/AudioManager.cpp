/*
 * Plays music and ambience on two pairs of sources, passes sound effects to SoundManager and sets
 * the mixer's volumes. For music and ambience an index names the source of the latest track; a new
 * track flips it and starts on the other source, while the old one fades or stops. At most one
 * music fade is kept, in musicFade, and it has to be stopped before the sources are used anew.
 * OnCreated adds the sources, so it must run before any playback.
 */
#include "managers/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "core/AudioExtensions.h"
#include "managers/GeneralManager.h"
#include "managers/SoundManager.h"

namespace Brindlecove::Managers {
namespace {

// Used for both directions, into the pause and out of it.
constexpr float kSnapshotSeconds = 0.3f;

// Turns a linear volume into decibels: 1 gives 0, 0.5 about -6, and 0 is raised to 0.0001, which
// gives -80. Without that floor the logarithm of 0 would be minus infinity.
float Decibels(float volume) { return 20 * std::log10(std::clamp(volume, 0.0001f, 1.f)); }

// Sets clip, volume and loop each time, since the source still holds the values of an earlier
// track or a broken-off fade.
void PlayOn(AudioSource& source, const Data::MusicTrackSO& track) {
    source.settings.clip = track.Clip;
    source.settings.volume = track.Volume;
    source.settings.loop = track.Loop;
    source.Play();
}

}  // namespace

void AudioManager::OnCreated() {
    PersistentSingleton::OnCreated();
    musicSources = AddSources(musicGroup);
    ambienceSources = AddSources(ambienceGroup);
}

AudioManager::SourcePair AudioManager::AddSources(const MixerGroup* group) {
    const AudioSettings settings{.mixerGroup = group, .loop = true};
    return {Object().Add<AudioSource>(settings), Object().Add<AudioSource>(settings)};
}

Routine AudioManager::BeginWithSavedVolumes() {
    // The saved volumes can be read only once GeneralManager has loaded them. They are set before
    // the first track starts, so it does not begin at the wrong loudness.
    co_await Until([] { return GeneralManager::HasInstance() && GeneralManager::Instance().IsInitialized(); });
    const Data::GeneralData& settings = GeneralManager::Instance().Data();
    SetMusicVolume(settings.volumeMusic);
    SetSoundVolume(settings.volumeSound);
    PlayBGM("Loading", 0);
}

void AudioManager::PlaySFX(const Data::SfxClipSO* clip) { PlaySFXWithHandle(clip, false); }

Ref<Systems::Audio::SoundEmitter> AudioManager::PlaySFXWithHandle(const Data::SfxClipSO* clip, bool randomPitch) {
    if (!clip || !clip->Clip) return nullptr;
    const Systems::Audio::SoundData data{{.clip = clip->Clip, .mixerGroup = clip->MixerGroup, .volume = clip->Volume},
                                         clip->FrequentSound};
    auto request = SoundManager::Instance().CreateSoundBuilder();
    if (randomPitch) request.WithRandomPitch();
    return request.PlayAndReturn(&data);
}

void AudioManager::PlayBGM(const std::string& trackName, float fadeDuration) {
    PlayBGM(musicLibrary->GetTrack(trackName), fadeDuration);
}

void AudioManager::PlayBGM(const Data::MusicTrackSO* track, float fadeDuration) {
    // A missing track leaves the current music playing.
    if (!track || !track->Clip) return;
    // A fade still under way would end by stopping the source that the new track is about to take.
    musicFade.Stop();
    const Ref<AudioSource> from = musicSources[musicIndex];
    // Flips between 0 and 1. If track B on source 1 is still fading in over A on source 0, a call
    // for C takes source 0, cutting A off, and fades B out.
    musicIndex = 1 - musicIndex;
    const Ref<AudioSource> to = musicSources[musicIndex];
    PlayOn(*to, *track);
    if (fadeDuration > 0)
        musicFade = Start(Core::AudioExtensions::FadeCross(from, to, fadeDuration));
    else
        from->Stop();
}

void AudioManager::StopBGM(bool fade, float fadeDuration) {
    musicFade.Stop();
    // A cross-fade that was just broken off leaves the older track sounding, so its source is
    // stopped outright; only the latest one is faded.
    musicSources[1 - musicIndex]->Stop();
    if (fade)
        musicFade = Start(Core::AudioExtensions::FadeOut(musicSources[musicIndex], fadeDuration));
    else
        musicSources[musicIndex]->Stop();
}

void AudioManager::PauseBGM() {
    // Both are paused, because both sound during a cross-fade.
    for (const auto& source : musicSources) source->Pause();
    bgmPaused = true;
}

void AudioManager::ResumeBGM() {
    // Without a pause before it, this does nothing.
    if (!std::exchange(bgmPaused, false)) return;
    for (const auto& source : musicSources) source->Resume();
}

void AudioManager::PlayAmbience(const Data::MusicTrackSO* track) {
    if (!track || !track->Clip) return;
    StopAmbience();
    ambienceIndex = 1 - ambienceIndex;
    PlayOn(*ambienceSources[ambienceIndex], *track);
}

void AudioManager::StopAmbience() { ambienceSources[ambienceIndex]->Stop(); }

// Changes the mixer's levels and pauses no source, so a track goes on running underneath.
void AudioManager::PauseAll() { AudioMixer::Get().TransitionTo(pausedSnapshot, kSnapshotSeconds); }

void AudioManager::ResumeAll() { AudioMixer::Get().TransitionTo(unpausedSnapshot, kSnapshotSeconds); }

void AudioManager::SetMusicVolume(float volume) {
    for (const MixerGroup& group : {Data::kMusicGroup, Data::kAmbienceGroup})
        AudioMixer::Get().SetParameter(group.volumeParameter, Decibels(volume));
}

void AudioManager::SetSoundVolume(float volume) {
    AudioMixer::Get().SetParameter(Data::kSfxGroup.volumeParameter, Decibels(volume));
}

}  // namespace Brindlecove::Managers
