/*
 * Checks how SoundManager hands out, limits, reuses and stops the emitters that play sounds. A
 * builder turns SoundData into an emitter, which joins the active list and, if marked frequent, a
 * second list ordered by age. Stopping or running out takes it off both and makes it available
 * again.
 */
#include "managers/SoundManager.h"

#include "support/WorldTest.h"

namespace Brindlecove::Managers {
namespace {

using Systems::Audio::SoundData;
using Systems::Audio::SoundEmitter;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SoundManagerTest : public WorldTest {
protected:
    Ref<SoundEmitter> Play(const SoundData& data) { return sounds.CreateSoundBuilder().PlayAndReturn(&data); }

    SoundManager& sounds = SoundManager::Instance();
    // The second value marks a sound as frequent, so it may be cut off to make room; the other
    // data leaves it unset.
    const SoundData frequent{{.clip = AudioClip("hit")}, true};
    const SoundData rare{{.clip = AudioClip("smoke")}};
};

TEST_F(SoundManagerTest, TheOldestFrequentSoundGivesWayAndOthersNeverDo) {
    const auto kept = Play(rare);
    Play(frequent);
    const auto second = Play(frequent);
    // Thirty frequent sounds now play between two others, 32 in all. The next frequent one
    // replaces the oldest of its kind, so both totals stay and the second becomes the front.
    for (int i = 0; i < 28; ++i) Play(frequent);
    Play(rare);
    EXPECT_THAT(sounds.ActiveSoundEmitters(), SizeIs(32));

    const auto newest = Play(frequent);
    EXPECT_THAT(sounds.ActiveSoundEmitters(), SizeIs(32));
    EXPECT_THAT(sounds.FrequentSoundEmitters(), SizeIs(30));
    EXPECT_EQ(sounds.FrequentSoundEmitters().front(), second);
    EXPECT_EQ(sounds.FrequentSoundEmitters().back(), newest);
    EXPECT_TRUE(kept->IsAlive());
}

TEST_F(SoundManagerTest, EndedEmittersAreReusedUpToThePoolSize) {
    sounds.maxPoolSize = 3;
    for (int i = 0; i < 5; ++i) Play(frequent);
    RunSeconds(0.5f);
    EXPECT_THAT(sounds.ActiveSoundEmitters(), IsEmpty());
    EXPECT_THAT(sounds.FrequentSoundEmitters(), IsEmpty());
    for (int i = 0; i < 3; ++i) Play(rare);
    // Five emitters ended but the pool keeps 3. The three new sounds reuse those, so no further
    // child appears.
    EXPECT_THAT(sounds.Object().Children(), SizeIs(3));
}

TEST_F(SoundManagerTest, ALoopKeepsItsEmitterUntilItIsFadedOut) {
    const auto emitter = Play({{.clip = rare.clip, .loop = true}});
    RunSeconds(2);
    emitter->FadeOutAndStop(1);
    // Half of the one-second fade has run, so the volume is halfway down from 1.
    RunSeconds(0.5f);
    EXPECT_NEAR(emitter->Object().Get<AudioSource>()->settings.volume, 0.5f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(SoundManagerTest, StopsByClipByEmitterAndAll) {
    Play(frequent);
    const auto second = Play(frequent), other = Play(rare), third = Play(frequent);
    // With false, one match is stopped, the oldest; with true, all that remain are.
    sounds.StopByClip(frequent.clip, false);
    EXPECT_THAT(sounds.ActiveSoundEmitters(), ElementsAre(second, other, third));
    sounds.StopByClip(frequent.clip, true);
    sounds.StopByEmitter(second);
    EXPECT_THAT(sounds.ActiveSoundEmitters(), ElementsAre(other));

    for (int i = 0; i < 4; ++i) Play(frequent);
    sounds.StopAll();
    EXPECT_THAT(sounds.ActiveSoundEmitters(), IsEmpty());
    EXPECT_THAT(sounds.FrequentSoundEmitters(), IsEmpty());
}

TEST_F(SoundManagerTest, MisuseIsReportedAndLeavesThePoolSound) {
    sounds.CreateSoundBuilder().Play(nullptr);
    const auto emitter = Play(rare);
    emitter->Stop();
    emitter->Stop();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SoundData is null", testing::HasSubstr("twice")));
    // Two plays must get different emitters. Had the second Stop put the same one back in the pool
    // again, both could receive it.
    EXPECT_NE(Play(rare), Play(rare));

    sounds.maxSoundInstances = 1;
    // The emitter is destroyed without being stopped first. At a limit of 1, the next request gets
    // nothing and the one after it succeeds.
    Play(frequent)->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(Play(frequent));
    EXPECT_TRUE(Play(frequent));
}

TEST_F(SoundManagerTest, RandomPitchStaysCloseAndDoesNotAddUpOverReuse) {
    std::set<float> pitches;
    for (int i = 0; i < 100; ++i) {
        const auto emitter = sounds.CreateSoundBuilder().WithRandomPitch().PlayAndReturn(&rare);
        pitches.insert(emitter->Object().Get<AudioSource>()->settings.pitch);
        // Stopping returns the emitter for the next round. Pitch changes added to the previous
        // value would wander well outside 0.96 to 1.04 over 100 rounds.
        emitter->Stop();
    }
    EXPECT_NEAR(*pitches.begin(), 0.96f, 0.01f);
    EXPECT_NEAR(*pitches.rbegin(), 1.04f, 0.01f);
}

}  // namespace
}  // namespace Brindlecove::Managers
