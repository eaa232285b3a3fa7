#pragma once

#include "bot/Diary.h"
#include "bot/Glance.h"
#include "data/GlobalEnum.h"

namespace Brindlecove::Tools {

/// A player with an empty wallet, who measures the game's balance. It knows what the screen shows and has one finger.
/// It follows the tutorial, buys nothing and asks for no ad. It can take over a game in any state.
class Bot {
public:
    enum class Style {
        /// Spends all that it earns, everywhere, and takes what is free.
        Sensible,
        /// Keeps the deck that the tutorial leaves, hires and levels on the cards, casts and retries, and claims the
        /// daily gifts. It spends in the lobby only where the tutorial points.
        Plain,
        /// Only starts runs, retries them and closes what is in the way, once the tutorial lets it.
        Idler,
    };

    explicit Bot(Driver& driver, Style style = Style::Sensible) : driver(driver), style(style) {}

    /// Looks at the screen and does the next thing. Each tap of the tutorial is a step of its own.
    void Step();
    /// Steps until the condition holds, and answers whether it did within that much play.
    bool PlayUntil(const std::function<bool()>& condition, double seconds);

    /// From now on it plays as the idler does.
    void LoseInterest() { style = Style::Idler; }

    const Diary& GetDiary() const { return diary; }
    /// The run that is being fought, or null.
    const Diary::Attempt* CurrentRun() const { return running ? &run : nullptr; }

private:
    void Wait(float seconds);
    /// Answers whether the control could be reached.
    bool Tap(const std::string& control, float pause = 0.5f);
    bool AnswerPrompt(const Glance& screen);
    void FindWayBack(const Glance& screen);

    // BotBattle.cpp
    void Prepare(const std::string& startButton);
    bool Hire();
    bool BuyLevel();
    void Fight(const Glance& screen);
    void Cast(const Glance& screen);
    void EndRun(const Glance& screen);

    // BotLobby.cpp
    void RunErrand();
    void Shop();
    void ClaimDaily(const std::string& page);
    bool ScrollTo(const std::string& control);
    void Dress();
    void PickTeam();
    void TrainTeam();

    enum class Errand { Shop, Dress, PickTeam, TrainTeam, Guardian, Done };

    bool IsIdle() const { return style == Style::Idler; }

    Driver& driver;
    Style style;
    Diary diary;
    Diary::Attempt run;
    bool running = false, speedUpSpent = false, outOfKeys = false, claimedDailies = false;
    int stage = 1, stageOfTeam = 0, nextSkill = 0, treats = 0;
    Errand errand = Errand::Done;
    /// In the deck's order: who holds the front, and the two who shoot past him.
    std::vector<BuddyId> team{BuddyId::Pig, BuddyId::Rooster};
};

}  // namespace Brindlecove::Tools
