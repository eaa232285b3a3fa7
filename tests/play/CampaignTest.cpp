#include "bot/Bot.h"
#include "data/Config.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManager.h"

namespace Brindlecove::Testing {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Tools::Bot;
using Tools::Diary;

constexpr double kMinute = 60, kHour = 60 * kMinute;

/// Holds the numbers in assets/config to the pace that the game is meant to have, for three kinds of player who start
/// from an empty data folder. `brindlecove-bot --style NAME --details` tells more.
class Campaign : public GameTest {
protected:
    void Begin(Bot::Style style, std::uint32_t seed) {
        options.seed = seed;
        profile.Write("preferences.json", "{}");
        Launch();
        bot.emplace(*driver, style);
    }

    bool PlayUntilWon(int stage, double hours) {
        return bot->PlayUntil([&] { return Story().HasWon(stage); }, hours * kHour - Story().seconds);
    }

    /// A new player wins the first stage early, the tutorial's fights included.
    void ExpectAQuickFirstVictory() const {
        const Diary::Attempt* first = Story().FirstVictory();
        ASSERT_NE(first, nullptr);
        EXPECT_LE(Story().FightsUntil(*first), 6);
        EXPECT_LT(first->began + first->seconds, 12 * kMinute);
    }

    const Diary& Story() const { return bot->GetDiary(); }
    static int LastStage() { return static_cast<int>(Data::Config::Get().stages.size()); }

    std::optional<Bot> bot;
};

/// Whole campaigns, a few minutes each. The sanitizer build leaves them out by their label; the short form below
/// plays there.
class CampaignPaceTest : public Campaign, public testing::WithParamInterface<std::uint32_t> {
protected:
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
};

TEST_P(CampaignPaceTest, ASensiblePlayerWinsEveryStageInAnAfternoon) {
    Begin(Bot::Style::Sensible, GetParam());
    const bool won = PlayUntilWon(LastStage(), 4);
    SCOPED_TRACE("\n" + Story().Table());
    ASSERT_TRUE(won);
    EXPECT_GE(Story().seconds, 2 * kHour);
    ExpectAQuickFirstVictory();

    for (int stage = 1; stage <= LastStage(); ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        const auto attempts = Story().AttemptsAt(stage);
        EXPECT_THAT(attempts.size(), AllOf(Ge(2u), Le(8u))) << "A stage is neither won at sight nor a wall.";
        for (const Diary::Attempt& attempt : attempts) EXPECT_THAT(attempt.seconds, AllOf(Ge(20), Le(4 * kMinute)));
    }
    // On the first stage the tutorial does the buying.
    EXPECT_GE(ShareOfFruitfulLosses(2), 0.9);
    EXPECT_TRUE(Story().HasWon(Diary::kGuardian));
    EXPECT_GE(Story().AttemptsAt(Diary::kGuardian).size(), 2u) << "A guardian is worn down, not felled at once.";
    std::set<std::string> winners;
    for (const Diary::Attempt& attempt : Story().attempts)
        if (attempt.won) winners.insert(attempt.team.begin(), attempt.team.end());
    EXPECT_THAT(winners, testing::SizeIs(kBuddyCount));
}

TEST_P(CampaignPaceTest, APlainPlayerWithTheTutorialsDeckFinishesTheJourney) {
    Begin(Bot::Style::Plain, GetParam());
    const bool won = PlayUntilWon(LastStage(), 5);
    SCOPED_TRACE("\n" + Story().Table());
    ASSERT_TRUE(won);
    ExpectAQuickFirstVictory();
    EXPECT_LE(Story().MostAttempts(), 12u);
    const std::multiset<std::string> deck{"Pig", "Rabbit", "Rooster"};
    for (const Diary::Attempt& attempt : Story().attempts) {
        if (attempt.stage < 2) continue;
        EXPECT_EQ(std::multiset(attempt.team.begin(), attempt.team.end()), deck);
    }
}

TEST_P(CampaignPaceTest, AnIdlerStallsBeforeTheThirdStage) {
    Begin(Bot::Style::Idler, GetParam());
    EXPECT_FALSE(PlayUntilWon(3, 1)) << Story().Details();
    EXPECT_GE(Story().attempts.size(), 20u) << "It has stopped playing.";
}

INSTANTIATE_TEST_SUITE_P(Seeds, CampaignPaceTest, testing::Values(1u, 2u, 3u));

class CampaignTest : public Campaign {};

/// The short form, which every build plays: the tutorial and the stages that it leads through.
TEST_F(CampaignTest, ASensiblePlayerIsTaughtAndWinsTheFirstTwoStages) {
    Begin(Bot::Style::Sensible, 1);
    const Ref tutorial = World::Get().Find<Tutorial::TutorialManager>(Among::All);
    const auto isTaught = [&] { return tutorial->currentPhaseType > TutorialPhaseType::FinishTutorial; };
    ASSERT_TRUE(bot->PlayUntil(isTaught, 25 * kMinute)) << Story().Details();
    ASSERT_TRUE(PlayUntilWon(2, 1)) << Story().Details();
    ExpectAQuickFirstVictory();
    EXPECT_TRUE(Story().HasWon(Diary::kGuardian));
}

/// A player who has been taught and then only starts and retries gets no further than the idler.
TEST_F(CampaignTest, OnlyStartingAndRetryingAfterTheTutorialDoesNotGetPastTheThirdStage) {
    Begin(Bot::Style::Sensible, 1);
    const Ref tutorial = World::Get().Find<Tutorial::TutorialManager>(Among::All);
    ASSERT_TRUE(
        bot->PlayUntil([&] { return tutorial->currentPhaseType > TutorialPhaseType::FinishTutorial; }, 25 * kMinute));
    bot->LoseInterest();
    const std::size_t attemptsBefore = Story().attempts.size();
    EXPECT_FALSE(bot->PlayUntil([&] { return Story().HasWon(3); }, kHour)) << Story().Details();
    EXPECT_GE(Story().attempts.size(), attemptsBefore + 15) << "It has stopped playing.";
}

}  // namespace
}  // namespace Brindlecove::Testing
