/*
 * Plays clips in a test world and judges the samples that an offline device renders for them.
 * World frames and rendering go in turn: a frame runs, then one frame's worth of sound is pulled,
 * and the result is measured by its peak or compared sample by sample. The device and the mixer
 * are reached through Get() and shared by the tests, so a test that listens opens the device
 * offline first.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggReader.h"
#include "support/Samples.h"
#include "support/WorldTest.h"

namespace Brindlecove {
namespace {

constexpr MixerGroup kGroup{"GroupVolume"};

class AudioTest : public WorldTest {
protected:
    AudioSource& Play(const std::string& name, bool loop = false) {
        return scene.AddChild(name).Add<AudioSource>(
            AudioSettings{.clip = AudioClip(name), .mixerGroup = &kGroup, .loop = loop, .playOnAwake = true});
    }

    /// Runs the world with the offline device in step, and answers what came out.
    std::vector<float> Listen(float seconds) {
        constexpr std::size_t kSamplesPerFrame = 2 * AudioDevice::kRenderRate / 60;
        // Seconds are rounded to whole frames, so 0.1 gives 6 frames of stereo samples.
        std::vector<float> heard(std::lround(seconds * 60) * kSamplesPerFrame);
        for (std::size_t at = 0; at < heard.size(); at += kSamplesPerFrame) {
            RunFrames();
            device.Render(std::span(heard).subspan(at, kSamplesPerFrame));
        }
        return heard;
    }

    float PeakOver(float seconds) { return Peak(Listen(seconds)); }

    AudioDevice& device = AudioDevice::Get();
    AudioMixer& mixer = AudioMixer::Get();
};

TEST_F(AudioTest, AnUnknownSoundIsNamed) {
    EXPECT_THAT([] { AudioClip("kazoo"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("kazoo")));
}

TEST_F(AudioTest, ASourceEndsByRealTimeAndPitchWithOrWithoutADevice) {
    const auto framesPlayed = [&](float pitch) {
        AudioSource& source = Play("win");
        source.settings.pitch = pitch;
        int frames = 0;
        // The cap of 1000 frames ends the loop even if the source does not stop by itself.
        for (; source.IsPlaying() && frames < 1000; ++frames) RunFrames();
        return frames;
    };
    // With game time standing still, a source that counted scaled time would not end.
    Time().scale = 0;
    const int silent = framesPlayed(1);
    EXPECT_NEAR(silent, AudioClip("win").Length() * 60, 1);
    EXPECT_NEAR(framesPlayed(2), silent / 2.0, 1);

    ASSERT_TRUE(device.OpenOffline());
    EXPECT_EQ(framesPlayed(1), silent);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndDeactivationStops) {
    ASSERT_TRUE(device.OpenOffline());
    AudioSource& source = Play("loading");
    EXPECT_GT(PeakOver(1), 0.05f);

    source.Pause();
    // This tenth of a second is thrown away, so that the tail of the sound is not taken for a
    // failed pause.
    Listen(0.1f);
    EXPECT_LT(PeakOver(3), 1e-4f);
    source.Resume();
    EXPECT_GT(PeakOver(1), 0.05f);
    // One second before the pause and one after it; the 3.1 seconds between them add nothing.
    EXPECT_NEAR(source.Position(), 2, 0.02);

    source.Object().SetActive(false);
    // Resume must not bring back a source whose object is inactive.
    source.Resume();
    RunFrames();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.VoiceCount(), 0u);
}

TEST_F(AudioTest, AStreamedLoopRepeatsToTheSampleAndSurvivesAStall) {
    ASSERT_TRUE(device.OpenOffline());
    Play("loading", true);
    const std::vector<float> heard = Listen(22);
    // Frames are doubled because the samples of both channels lie side by side. The 22 seconds
    // must outlast one lap, as samples a lap apart are compared.
    const std::size_t lap = 2 * OggReader(AudioClip("loading").Path()).Frames();
    float worst = 0;
    // From a little way in, since the device eases a new voice in.
    for (std::size_t i = 1000; i + lap < heard.size(); ++i)
        worst = std::max(worst, std::abs(heard[i + lap] - heard[i]));
    EXPECT_LT(worst, 0.001f);

    // Three seconds are asked for in one call, with no world frame in between.
    std::vector<float> stall(2 * 3 * AudioDevice::kRenderRate);
    device.Render(stall);
    EXPECT_GT(PeakOver(1), 0.05f);
}

TEST_F(AudioTest, TheMixerScalesWhatIsHeard) {
    ASSERT_TRUE(device.OpenOffline());
    const auto peakAt = [&](float decibels) {
        mixer.SetParameter("GroupVolume", decibels);
        Play("smoke");
        return PeakOver(1);
    };
    const float full = peakAt(0);
    EXPECT_GT(full, 0.1f);
    // -6.02 decibels is a factor of 10^(-6.02 / 20), or 0.5.
    EXPECT_NEAR(peakAt(-6.02f), full / 2, 0.01f);
    EXPECT_LT(peakAt(AudioMixer::kSilence), 1e-6f);
    EXPECT_EQ(device.VoiceCount(), 0u);
}

TEST_F(AudioTest, ASnapshotGlidesOnFromWhereTheLastOneGot) {
    mixer.TransitionTo({{&kGroup, -40}}, 1);
    RunSeconds(0.5f);
    // The glide is even in decibels: halfway to -40 is -20, a gain of 0.1. A glide in plain gain
    // would stand near 0.5.
    EXPECT_NEAR(mixer.Gain(&kGroup), 0.1f, 1e-3f);
    mixer.TransitionTo({}, 1);
    // An empty snapshot leads back to full gain, but starts from 0.1 without a jump.
    EXPECT_NEAR(mixer.Gain(&kGroup), 0.1f, 1e-3f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(mixer.Gain(&kGroup), 1);
}

TEST_F(AudioTest, ThirtyEffectsInStepOverTheMusicDoNotClip) {
    ASSERT_TRUE(device.OpenOffline());
    Play("main-menu");
    for (const char* name : {"hit", "enemy-death", "camp-fall"}) {
        // Thirty copies begin in the same frame, so their crests add up.
        for (int i = 0; i < 30; ++i) Play(name);
        const std::vector<float> heard = Listen(2);
        EXPECT_NEAR(Peak(heard), 1, 1e-4f) << name;
        // A limited wave touches the ceiling at a few crests; a clipped one lies along it.
        const auto atCeiling = std::ranges::count_if(heard, [](float sample) { return std::abs(sample) > 0.9999f; });
        EXPECT_LT(atCeiling, std::ssize(heard) / 1000) << name;
    }
}

}  // namespace
}  // namespace Brindlecove
