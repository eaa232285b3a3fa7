#include "bot/Bot.h"
#include "data/Config.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"

namespace Brindlecove::Testing {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Tools::Diary;

constexpr double kMinute = 60, kHour = 60 * kMinute;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// Holds the numbers in assets/config to the pace that the game is meant to have. `brindlecove-bot --details` tells
/// more.
class CampaignTest : public GameTest {
protected:
    void SetUp() override {
        profile.Write("preferences.json", "{}");
        Launch();
        bot.emplace(*driver);
        const Ref tutorial = World::Get().Find<Tutorial::TutorialManager>(Among::All);
        const auto isTaught = [&] { return tutorial->currentPhaseType > TutorialPhaseType::FinishTutorial; };
        ASSERT_TRUE(bot->PlayUntil(isTaught, 25 * kMinute)) << Story().Details();
    }

    const Diary& Story() const { return bot->GetDiary(); }

    void ExpectFairStage(int stage) const {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        const auto attempts = Story().AttemptsAt(stage);
        EXPECT_THAT(attempts.size(), AllOf(Ge(2u), Le(10u)));
        for (const Diary::Attempt& attempt : attempts) EXPECT_THAT(attempt.seconds, AllOf(Ge(20), Le(4 * kMinute)));
    }

    /// The share of lost runs, from that stage on, after which something was bought.
    double ShareOfFruitfulLosses(int firstStage) const {
        double losses = 0, fruitful = 0;
        for (int stage = firstStage; Story().HasWon(stage); ++stage) {
            const auto attempts = Story().AttemptsAt(stage);
            losses += attempts.size() - 1;
            fruitful +=
                std::count_if(attempts.begin() + 1, attempts.end(), [](auto& next) { return next.purchases > 0; });
        }
        return fruitful / losses;
    }

    std::optional<Tools::Bot> bot;
};

TEST_F(CampaignTest, ASensiblePlayerWinsEveryStageInAnAfternoon) {
    const int lastStage = kSanitized ? 2 : static_cast<int>(Data::Config::Get().stages.size());
    const bool won = bot->PlayUntil([&] { return Story().HasWon(lastStage); }, 5 * kHour - Story().seconds);
    SCOPED_TRACE("\n" + Story().Table());
    ASSERT_TRUE(won);

    for (int stage = 1; stage <= lastStage; ++stage) ExpectFairStage(stage);
    // On the first stage the tutorial does the buying.
    EXPECT_GE(ShareOfFruitfulLosses(2), 0.9);
    EXPECT_TRUE(Story().HasWon(Diary::kGuardian));
    EXPECT_GE(Story().AttemptsAt(Diary::kGuardian).size(), 2u) << "A guardian is worn down, not felled at once.";
    if (kSanitized) return;

    EXPECT_GE(Story().seconds, 2 * kHour);
    std::set<std::string> winners;
    for (const Diary::Attempt& attempt : Story().attempts)
        if (attempt.won) winners.insert(attempt.team.begin(), attempt.team.end());
    EXPECT_THAT(winners, testing::SizeIs(kBuddyCount));
}

TEST_F(CampaignTest, OnlyStartingAndRetryingDoesNotGetPastTheThirdStage) {
    bot->LoseInterest();
    const std::size_t attemptsBefore = Story().attempts.size();
    EXPECT_FALSE(bot->PlayUntil([&] { return Story().HasWon(3); }, kHour)) << Story().Details();
    EXPECT_GE(Story().attempts.size(), attemptsBefore + 15) << "It has stopped playing.";
}

}  // namespace
}  // namespace Brindlecove::Testing
