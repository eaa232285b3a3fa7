#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/IAudioLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Brindlecove::Data {

// The game's faders.
inline constexpr Engine::MixerGroup kMusicGroup{"MusicVolume"};
inline constexpr Engine::MixerGroup kAmbienceGroup{"AmbienceVolume"};
inline constexpr Engine::MixerGroup kSfxGroup{"SFXVolume"};

/// One sound effect.
struct SfxClipSO {
    Engine::AudioClip Clip;
    const Engine::MixerGroup* MixerGroup = &kSfxGroup;
    float Volume = 1;
    /// It comes in floods, so it gives way to newer sounds of its kind when too many play.
    bool FrequentSound = false;
};

/// One track of music or ambience.
struct MusicTrackSO {
    Engine::AudioClip Clip;
    float Volume = 1;
    bool Loop = true;
};

/// The effects that screens ask for by key.
struct AudioLibrarySO : IAudioLibrary {
    struct Entry {
        AudioKey Key = AudioKey::None;
        std::optional<SfxClipSO> Clip;
    };

    /// Warns when it has none.
    const SfxClipSO* GetSfxClipSO(AudioKey key) const override;

    std::vector<Entry> entries;
};

/// The music, by track name.
struct MusicLibrarySO {
    struct Entry {
        std::string Key;
        MusicTrackSO Track;
    };

    /// Null, with a warning, for an unknown name.
    const MusicTrackSO* GetTrack(const std::string& key) const;
    /// Null beyond either end.
    const MusicTrackSO* GetTrack(int index) const;

    std::vector<Entry> entries;
};

/// Every sound of the game and how loud it plays. It is read once from assets/config/audio.json and never changes.
struct AudioAssets {
    static const AudioAssets& Get();

    /// Throws `std::runtime_error`, naming the field at fault or the sound that is missing.
    static AudioAssets Load(const std::filesystem::path& file);

    AudioLibrarySO audioLibrary;
    MusicLibrarySO musicLibrary;
    std::map<std::string, SfxClipSO> effects;
};

/// An effect by its file's name, in any case: `Sfx("attack-Pig")`. Null, and an error that names it, if there is none.
const SfxClipSO* Sfx(std::string name);

}  // namespace Brindlecove::Data
