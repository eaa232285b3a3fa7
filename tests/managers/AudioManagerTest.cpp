/*
 * Exercises music, ambience and effects as requested through AudioManager by key, by asset or from
 * UI components. Effects become emitters in SoundManager, so the tests read its active list, while
 * music is checked on its audio source and volumes on AudioMixer. Tests run the frames or seconds
 * themselves, which lets a fade be measured part-way. The last test relaunches the platform over a
 * saved profile to check what the music waits for.
 */
#include "managers/AudioManager.h"

#include "engine/Assets.h"
#include "managers/SoundManager.h"
#include "support/ProfileTest.h"
#include "ui/common/ButtonAudio.h"
#include "ui/common/ClickPlaySound.h"

namespace Brindlecove::Managers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public WorldTest {
protected:
    // Keeps the order of SoundManager's active emitters, so an expectation checks order as well as
    // content.
    static std::vector<std::string_view> EffectsPlaying() {
        std::vector<std::string_view> names;
        for (const auto& emitter : SoundManager::Instance().ActiveSoundEmitters())
            names.push_back(emitter->Data().clip.Name());
        return names;
    }

    AudioManager& audio = AudioManager::Instance();
    AudioMixer& mixer = AudioMixer::Get();
};

TEST_F(AudioManagerTest, EveryKeyHasASoundAndEverySoundIsListed) {
    for (const AudioKey key : kEnumValues<AudioKey>) audio.PlaySFX(key);
    // The None key has no clip and leaves a warning instead of an emitter, hence one fewer than
    // the number of keys.
    EXPECT_EQ(std::ssize(EffectsPlaying()), kEnumCount<AudioKey> - 1);
    EXPECT_THAT(log.warnings, ElementsAre("[AudioLibrarySO] No clip found for key: None"));

    const auto& assets = Data::AudioAssets::Get();
    // Each entry of the sounds folder counts once, so a file added there without being listed as
    // an effect or a track breaks the equality.
    EXPECT_EQ(std::ssize(assets.effects) + std::ssize(assets.musicLibrary.entries),
              std::ranges::distance(std::filesystem::directory_iterator(AssetPath("sounds"))));
}

TEST_F(AudioManagerTest, AnEffectPlaysWithItsAssetsSettings) {
    // The asset name and its clip name differ in case: "attack-Pig" here, "attack-pig" on the
    // source.
    const Data::SfxClipSO* asset = Data::Sfx("attack-Pig");
    const auto emitter = audio.PlaySFXWithHandle(asset, false);
    const AudioSettings& settings = emitter->Object().Get<AudioSource>()->settings;
    EXPECT_EQ(settings.clip.Name(), "attack-pig");
    EXPECT_EQ(settings.volume, asset->Volume);
    EXPECT_EQ(settings.mixerGroup, &Data::kSfxGroup);
    EXPECT_THAT(SoundManager::Instance().FrequentSoundEmitters(), ElementsAre(emitter));
}

TEST_F(AudioManagerTest, WhatIsMissingIsSilent) {
    audio.PlayBGM("Loading", 0);
    // Track keys are case sensitive. The miss leaves a warning and the track already running goes
    // on; index 2 on the next line does not disturb it either and adds no warning.
    audio.PlayBGM("loading", 0);
    audio.PlayBGM(audio.musicLibrary->GetTrack(2), 0);
    audio.PlaySFX(Data::Sfx("kazoo"));
    EXPECT_TRUE(audio.Music().IsPlaying());
    EXPECT_THAT(EffectsPlaying(), IsEmpty());
    EXPECT_THAT(log.warnings, ElementsAre("[MusicLibrarySO] No track found for key 'loading'"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Unknown sound effect: kazoo"));
}

TEST_F(AudioManagerTest, VolumesBecomeDecibels) {
    // The scale is 20 * log10(volume), so 0.5 gives -6.02. Zero has no logarithm and maps to the
    // floor of -80, and 3 is held at 0 dB.
    for (const auto& [volume, decibels] : {std::pair{0.f, -80.f}, {0.5f, -6.02f}, {1.f, 0.f}, {3.f, 0.f}}) {
        audio.SetMusicVolume(volume);
        audio.SetSoundVolume(volume);
        for (const char* parameter : {"MusicVolume", "AmbienceVolume", "SFXVolume"})
            EXPECT_NEAR(mixer.Parameter(parameter), decibels, 0.01f) << parameter;
    }
}

TEST_F(AudioManagerTest, ACrossFadeRunsInGameTime) {
    audio.PlayBGM("Loading", 0);
    // Taken before the cross-fade, because Music() refers to the incoming source once the next
    // track has begun.
    const AudioSource& loading = audio.Music();
    const float start = loading.settings.volume, target = audio.musicLibrary->GetTrack("MainMenu01")->Volume;

    Time().scale = 0;
    audio.PlayBGM("MainMenu01", 1);
    // Two seconds would outlast the one-second fade if it did not follow the time scale.
    RunSeconds(2);
    EXPECT_EQ(audio.Music().settings.volume, 0);

    Time().scale = 1;
    // Half of the fade has run, so both sources stand at half of their own volume. The next 0.6
    // seconds pass its end, where the target is met exactly.
    RunSeconds(0.5f);
    EXPECT_NEAR(loading.settings.volume, start / 2, 0.02f);
    EXPECT_NEAR(audio.Music().settings.volume, target / 2, 0.02f);
    RunSeconds(0.6f);
    EXPECT_FALSE(loading.IsPlaying());
    EXPECT_EQ(audio.Music().settings.volume, target);
}

TEST_F(AudioManagerTest, ATrackBegunDuringAFadeOutlivesIt) {
    audio.PlayBGM("Loading", 0);
    audio.PlayBGM("MainMenu01", 1);
    const AudioSource& interrupted = audio.Music();
    RunSeconds(0.5f);
    audio.PlayBGM("Loading", 0);
    EXPECT_FALSE(interrupted.IsPlaying());
    // Runs past the point where the interrupted fade would have ended; a fade still at work would
    // change or stop the new track.
    RunSeconds(1);
    EXPECT_TRUE(audio.Music().IsPlaying());
    EXPECT_EQ(audio.Music().settings.volume, audio.musicLibrary->GetTrack("Loading")->Volume);
}

TEST_F(AudioManagerTest, ResumingBringsBackOnlyTheMusicThatWasPaused) {
    audio.PlayBGM("Loading", 0);
    // The source of the replaced track is kept so that resuming can be shown not to revive it.
    const AudioSource& replaced = audio.Music();
    audio.PlayBGM("MainMenu01", 0);
    audio.PlayAmbience(audio.musicLibrary->GetTrack(0));
    audio.PauseBGM();
    EXPECT_FALSE(audio.Music().IsPlaying());
    EXPECT_TRUE(audio.Ambience().IsPlaying());
    audio.ResumeBGM();
    EXPECT_TRUE(audio.Music().IsPlaying());
    EXPECT_FALSE(replaced.IsPlaying());

    audio.StopBGM(true, 0.5f);
    RunSeconds(0.6f);
    EXPECT_FALSE(audio.Music().IsPlaying());
}

TEST_F(AudioManagerTest, AButtonPlaysItsKeyOrItsClip) {
    auto& button = scene.Add<UI::ButtonAudio>();
    button.audioKey = AudioKey::ButtonBack;
    button.sfxClip = Data::Sfx("win");
    // With both fields set, each method plays from its own: PlaySFX from the key, PlaySFXClip from
    // the asset.
    button.PlaySFX();
    button.PlaySFXClip();
    EXPECT_THAT(EffectsPlaying(), ElementsAre("button-back", "win"));
}

TEST_F(AudioManagerTest, ATouchClicksOnceHoweverLongItIsHeld) {
    scene.Add<UI::ClickPlaySound>();
    Finger::Get().Press({100, 100});
    RunFrames(2);
    EXPECT_THAT(EffectsPlaying(), ElementsAre("button-click"));
    // The finger is still down. The first click has run out by now, so a repeated one would show
    // up in the list.
    RunSeconds(0.5f);
    EXPECT_THAT(EffectsPlaying(), IsEmpty());
}

using AudioStartTest = Testing::ProfileTest;

TEST_F(AudioStartTest, TheMusicWaitsForTheSavedVolumes) {
    General().ApplySettings(0.1f, 0.01f, true);
    launch.reset();
    // The same data folder is used again, so the second launch finds the settings saved by the
    // first.
    launch.emplace(Platform::Options{.dataDir = folder.Path()});
    const AudioManager& audio = AudioManager::Instance();
    GeneralManager& general = General();
    for (int i = 0; i < 5; ++i) World::Get().RunFrame(0.02f);
    EXPECT_FALSE(audio.Music().IsPlaying());

    // Five frames without this call start no music. One frame after it the track plays at the
    // saved volumes: 0.1 becomes -20 dB and 0.01 becomes -40 dB.
    general.Initialize();
    World::Get().RunFrame(0.02f);
    EXPECT_TRUE(audio.Music().IsPlaying());
    EXPECT_EQ(audio.Music().settings.clip.Name(), "loading");
    EXPECT_NEAR(AudioMixer::Get().Parameter("MusicVolume"), -20, 0.01f);
    EXPECT_NEAR(AudioMixer::Get().Parameter("SFXVolume"), -40, 0.01f);
}

}  // namespace
}  // namespace Brindlecove::Managers
