#include "soak/SoakTest.h"

namespace Brindlecove::Testing {
namespace {

class MonkeyTest : public SoakTest {
protected:
    static constexpr int kActionsPerBout = 250;

    MonkeyTest() { ExpectOfflineErrors(); }

    /// After each bout a player must be able to take over. Now and then the game is closed in mid-play instead.
    void Play() {
        const int actions = Setting("BRINDLECOVE_ACTIONS", 2 * kActionsPerBout);
        // Said first, since a crash leaves no chance to.
        fmt::print(
            "Replay: BRINDLECOVE_SEED={} BRINDLECOVE_ACTIONS={} brindlecove-tests --gtest_filter=MonkeyTest.{}\n", seed,
            actions, testing::UnitTest::GetInstance()->current_test_info()->name());
        std::fflush(stdout);

        Monkey monkey(seed);
        try {
            Launch();
            for (int left = actions; left > 0; left -= kActionsPerBout) {
                Unleash(monkey, std::min(left, kActionsPerBout));
                if (left > kActionsPerBout && generator() % 2) {
                    options.platform.offline = generator() % 4 == 0;
                    Launch();
                } else {
                    FindTheWayToARun();
                }
            }
        } catch (const std::exception& failure) {
            FAIL() << failure.what() << "\nThe last actions:\n" << monkey.Trail();
        }
        fmt::print("{} actions on {} different controls\n", actions, monkey.ControlsTried());
    }

    std::mt19937 generator{seed};
};

TEST_F(MonkeyTest, FromANewProfile) {
    profile.SetPreference("TutorialPhaseType", 0);
    Play();
}

TEST_F(MonkeyTest, FromTheMiddleOfTheTutorial) {
    const auto phase = static_cast<TutorialPhaseType>(1 + (seed + 5) % (kEnumCount<TutorialPhaseType> - 1));
    profile.SetPreference("TutorialPhaseType", phase);
    profile.SetPreference("IsDestroySpawnPointFirstTime", int{phase >= TutorialPhaseType::UpgradeMonkey});
    profile.PatchSave("BuddyGameplayData", {{"CurrentStage", int{phase >= TutorialPhaseType::NewRabbit}}});
    Play();
}

TEST_F(MonkeyTest, FromARichProfile) {
    Enrich(profile, seed * 7 % 15);
    // Every other time another device has left its progress in the cloud, and there is a conflict to settle.
    if (seed % 2) {
        const Profile other;
        Enrich(other, 3);
        nlohmann::json document;
        for (const char* record : {"BuddyData", "BuddyGameplayData"}) document[record] = other.Save(record);
        profile.Write("cloud/wanderer.json", document.dump());
    }
    Play();
}

}  // namespace
}  // namespace Brindlecove::Testing
