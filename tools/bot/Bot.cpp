/*
 * Plays the game one decision at a time. Step waits a moment, takes a fresh Glance and does the
 * first thing that fits: it answers a prompt, fights, finds its way back to the battle tab, runs
 * an errand or prepares the next run. Wait and Tap keep diary.seconds in step with the frames that
 * the driver runs, and both the time limit and the diary's records rest on that clock.
 */
#include "bot/Bot.h"

namespace Brindlecove::Tools {
namespace {

constexpr float kLookSeconds = 0.4f, kReadingSeconds = 2, kTapSeconds = 3 * Driver::kFrameSeconds;

}  // namespace

bool Bot::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so a step that overruns the limit but meets the
    // condition still counts. Each step waits first, so the clock moves on and the loop ends.
    for (const double end = diary.seconds + seconds; !condition(); Step())
        if (diary.seconds >= end) return false;
    return true;
}

void Bot::Step() {
    Wait(kLookSeconds);
    const Glance screen(driver);
    // Difficulty 1.0 gives stage 1, 1.1 gives 2 and 2.0 gives 11. Rounding absorbs the float's
    // error.
    if (!running)
        if (const auto difficulty = screen.Number("Battle.Difficulty")) stage = std::lround(*difficulty * 10) - 9;

    // Noted on sight, since the tutorial may be the one to close the panel.
    if (running && (screen.Find("Win.Claim") || screen.Find("Lose.Retry"))) EndRun(screen);

    if (AnswerPrompt(screen)) return;
    if (screen.Find("Skill.Hero")) return Fight(screen);
    if (!screen.CanTap("Battle.Start")) return FindWayBack(screen);
    if (!IsIdle() && errand != Errand::Done) return RunErrand();
    Prepare("Battle.Start");
}

bool Bot::AnswerPrompt(const Glance& screen) {
    if (screen.CanTap("Tutorial.Tap")) {
        Wait(kReadingSeconds);
        diary.lastLesson = diary.seconds;
        Tap("Tutorial.Tap", 0);
    } else if (screen.CanTap("Evo.Option1")) {
        Wait(kReadingSeconds);
        // The parity changes only when a run is booked, so the choice stays the same within a run.
        Tap(diary.attempts.size() % 2 ? "Evo.Option1" : "Evo.Option2");
    } else if (const bool won = screen.CanTap("Win.Claim"); won || screen.CanTap("Lose.Retry")) {
        Wait(kReadingSeconds);
        Tap(won ? "Win.Claim" : "Lose.Retry", 1);
    } else if (screen.CanTap("DeckChange.Confirm")) {
        Tap("DeckChange.Confirm");
    } else if (const auto* close = screen.Ending(".Close"); close && close->name != "Guardian.Close") {
        if (close->name == "SpeedUp.Close") speedUpSpent = true;
        // A chest has brought something to spend in the lobby.
        if (close->name == "Reward.Close") errand = Errand::Shop;
        Wait(1);
        Tap(close->name);
    } else {
        return false;
    }
    return true;
}

void Bot::FindWayBack(const Glance& screen) {
    if (screen.CanTap("Guardian.Start") && !IsIdle()) return Prepare("Guardian.Start");
    if (screen.CanTap("Guardian.Choose") && !IsIdle()) {
        // An absent number does not equal 0, so the keys count as spent only when the label says
        // so.
        outOfKeys = screen.Number("Header.BossKey") == 0;
        if (!outOfKeys && Tap("Guardian.Choose")) return;
    }
    // AnswerPrompt leaves this one panel open on purpose, so it has to be closed here.
    if (!Tap("Guardian.Close")) Tap("Tab.Battle");
}

void Bot::Wait(float seconds) {
    driver.Wait(seconds);
    diary.seconds += seconds;
}

bool Bot::Tap(const std::string& control, float pause) {
    // The driver throws on a control out of reach, so this test comes first.
    if (!driver.IsReachable(control)) return false;
    driver.Tap(control);
    // The driver runs a tap's frames without passing through Wait, so their time is added by hand.
    diary.seconds += kTapSeconds;
    Wait(pause);
    return true;
}

}  // namespace Brindlecove::Tools
