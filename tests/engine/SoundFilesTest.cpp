/*
 * Checks the shipped sound files themselves: effects for length, loudness and quiet edges, music
 * for exact length and a joint that can't be heard when it loops. Samples come from the sox
 * program, which must be installed, while the music's length is asked of the game's own AudioClip.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/Assets.h"
#include "engine/audio/AudioClip.h"
#include "support/Samples.h"

namespace Brindlecove::Engine {
namespace {

// Turns seconds into sample counts. Nothing here resamples, so the limits hold for files at this
// rate.
constexpr std::size_t kRate = 44100;

/// One channel as sox decodes it, which is a second opinion beside the game's own decoder.
std::vector<float> Samples(const std::filesystem::path& file, int channel = 1) {
    // Raw 32-bit floats go to standard output, and remix picks one channel, counted from 1.
    FILE* sox = popen(fmt::format("sox -V1 '{}' -t f32 - remix {}", file.string(), channel).c_str(), "r");
    std::vector<float> samples;
    std::array<float, 4096> piece;
    while (const std::size_t count = std::fread(piece.data(), sizeof(float), piece.size(), sox))
        samples.insert(samples.end(), piece.begin(), piece.begin() + count);
    // A non-zero exit means sox failed. This can't be an ASSERT, which needs a function that
    // returns nothing.
    EXPECT_EQ(pclose(sox), 0) << file;
    return samples;
}

TEST(SoundFilesTest, EffectsAreShortLevelAndSoftEdged) {
    int effects = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("sounds"))) {
        if (file.path().stem() == "loading" || file.path().stem() == "main-menu") continue;
        SCOPED_TRACE(file.path());
        const std::vector<float> samples = Samples(file);
        // At least 20 ms, 882 samples; an empty result must stop here, before front() and back().
        ASSERT_GT(samples.size(), kRate / 50);
        EXPECT_LT(samples.size(), kRate * 5);
        EXPECT_NEAR(Peak(samples), 0.5f, 0.12f);
        EXPECT_LT(std::abs(samples.front()), 0.03f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
        ++effects;
    }
    // Without this, a folder with nothing but music would pass.
    EXPECT_GT(effects, 0);
}

TEST(SoundFilesTest, MusicLoopsWithoutAGapOrAClick) {
    for (const auto& [name, seconds] : {std::pair{"loading", 20.0}, {"main-menu", 115.2}}) {
        const AudioClip clip(name);
        // The tolerance is about four samples, so padding added by an encoder would show.
        EXPECT_NEAR(clip.Length(), seconds, 1e-4);
        for (const int channel : {1, 2}) {
            SCOPED_TRACE(fmt::format("{}, channel {}", name, channel));
            const std::vector<float> samples = Samples(clip.Path(), channel);
            ASSERT_GT(samples.size(), kRate);
            EXPECT_NEAR(Peak(samples), 0.65f, 0.2f);
            // The last sample is followed by the first when the clip loops, so a large step
            // between them would click.
            EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02f);
            // 5 ms, or 220 samples, at either end must hold some sound, or the loop would have a
            // gap.
            EXPECT_GT(Peak(std::span(samples).first(kRate / 200)), 0.005f);
            EXPECT_GT(Peak(std::span(samples).last(kRate / 200)), 0.005f);
        }
    }
}

}  // namespace
}  // namespace Brindlecove::Engine
