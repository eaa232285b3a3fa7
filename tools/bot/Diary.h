#pragma once

#include <string>
#include <vector>

namespace Brindlecove::Tools {

/// What the bot has been through. Times are a player's real seconds, and stages count from 1.
struct Diary {
    static constexpr int kGuardian = 0;

    struct Attempt {
        /// Or `kGuardian`.
        int stage = 0;
        bool won = false;
        double began = 0, seconds = 0;
        std::vector<std::string> team;
        /// Hires and levels that were bought for it, and the coins that it brought.
        int purchases = 0, coins = 0;
        /// The most foes that it faced at once, a camp included.
        int crowd = 0;
    };

    std::vector<Attempt> AttemptsAt(int stage) const;
    bool HasWon(int stage) const;
    /// The most attempts that one stage has taken so far.
    std::size_t MostAttempts() const;
    /// How many fights it took to win the first stage, and when that was over. None until it is.
    const Attempt* FirstVictory() const;
    int FightsUntil(const Attempt& attempt) const { return static_cast<int>(&attempt - attempts.data()) + 1; }
    /// A row for each stage, in Markdown.
    std::string Table() const;
    /// A line for each attempt.
    std::string Details() const;

    std::vector<Attempt> attempts;
    double seconds = 0;
    /// When the tutorial last asked for a tap.
    double lastLesson = 0;
};

}  // namespace Brindlecove::Tools
