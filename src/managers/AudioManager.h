#pragma once

#include <array>
#include <string>

#include "core/Singleton.h"
#include "data/AudioAssets.h"

namespace Brindlecove::Engine {
class AudioSource;
}
namespace Brindlecove::Systems::Audio {
class SoundEmitter;
}

namespace Brindlecove::Managers {

/// All that the player hears goes through here: the music with its cross-fades, ambience, sound effects, and the
/// volumes of the settings screen. A sound that is missing is answered by silence.
class AudioManager : public Core::PersistentSingleton<AudioManager> {
public:
    const Data::IAudioLibrary* audioLibrary = &Data::AudioAssets::Get().audioLibrary;
    const Data::MusicLibrarySO* musicLibrary = &Data::AudioAssets::Get().musicLibrary;
    const MixerGroup* musicGroup = &Data::kMusicGroup;
    const MixerGroup* ambienceGroup = &Data::kAmbienceGroup;
    MixerSnapshot unpausedSnapshot;
    MixerSnapshot pausedSnapshot{{musicGroup, -12.f}, {ambienceGroup, -12.f}, {&Data::kSfxGroup, AudioMixer::kSilence}};

    void PlaySFX(AudioKey key) { PlaySFX(audioLibrary->GetSfxClipSO(key)); }
    void PlaySFX(const Data::SfxClipSO* clip);
    /// The emitter that plays it; none if it is missing or was refused.
    Ref<Systems::Audio::SoundEmitter> PlaySFXWithHandle(const Data::SfxClipSO* clip, bool randomPitch);

    /// Fades run in game time; with a duration of 0 the old music stops at once.
    void PlayBGM(const std::string& trackName, float fadeDuration);
    void PlayBGM(const Data::MusicTrackSO* track, float fadeDuration);
    void StopBGM(bool fade, float fadeDuration);
    /// Around a full-screen advertisement.
    void PauseBGM();
    void ResumeBGM();

    void PlayAmbience(const Data::MusicTrackSO* track);
    void StopAmbience();

    void PauseAll();
    void ResumeAll();

    /// From 0 to 1. Ambience follows the music.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

    /// The source of the latest track.
    const AudioSource& Music() const { return *musicSources[musicIndex]; }
    const AudioSource& Ambience() const { return *ambienceSources[ambienceIndex]; }

    void OnCreated() override;
    void OnFirstFrame() override { Start(BeginWithSavedVolumes()); }

private:
    /// Two sources take turns, so that one track can fade into the next.
    using SourcePair = std::array<Ref<AudioSource>, 2>;

    SourcePair AddSources(const MixerGroup* group);
    Routine BeginWithSavedVolumes();

    SourcePair musicSources, ambienceSources;
    int musicIndex = 0, ambienceIndex = 0;
    bool bgmPaused = false;
    RoutineHandle musicFade;
};

}  // namespace Brindlecove::Managers
