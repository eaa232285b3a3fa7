/*
 * Sums up the attempts that the bot has filed, as a Markdown table and as a plain list. The
 * queries pick attempts by stage from the one vector, which is in the order in which the fights
 * ended. Table and MostAttempts walk the stages from 1 and stop at the first with no attempt, so
 * they count on stages being reached without a gap.
 */
#include "bot/Diary.h"

#include <fmt/ranges.h>
#include <algorithm>

namespace Brindlecove::Tools {
namespace {

std::string NameOf(int stage) { return stage == Diary::kGuardian ? "guardians" : std::to_string(stage); }

std::string Row(const std::vector<Diary::Attempt>& attempts, double minutes, const std::string& outcome) {
    // The attempts must not be empty: both this and front() below need at least one.
    const auto [shortest, longest] = std::ranges::minmax(attempts, {}, &Diary::Attempt::seconds);
    return fmt::format("| {:>9} | {:8} | {:7.1f} | {:10.0f} | {:9.0f} | {:22} |\n", NameOf(attempts.front().stage),
                       attempts.size(), minutes, shortest.seconds, longest.seconds, outcome);
}

}  // namespace

std::vector<Diary::Attempt> Diary::AttemptsAt(int stage) const {
    // These are copies, so their addresses mean nothing to FightsUntil, which measures a distance
    // within `attempts`.
    std::vector<Attempt> found;
    std::ranges::copy_if(attempts, std::back_inserter(found), [&](const Attempt& one) { return one.stage == stage; });
    return found;
}

bool Diary::HasWon(int stage) const {
    return std::ranges::any_of(attempts, [&](const Attempt& one) { return one.stage == stage && one.won; });
}

std::size_t Diary::MostAttempts() const {
    std::size_t most = 0;
    // Starting from 1 leaves out the guardians, who are filed under 0.
    for (int stage = 1; !AttemptsAt(stage).empty(); ++stage) most = std::max(most, AttemptsAt(stage).size());
    return most;
}

const Diary::Attempt* Diary::FirstVictory() const {
    // It searches the member itself, so that the pointer suits FightsUntil. The pointer holds
    // until another attempt is added.
    const auto won = std::ranges::find_if(attempts, [](const Attempt& one) { return one.stage == 1 && one.won; });
    return won == attempts.end() ? nullptr : &*won;
}

std::string Diary::Table() const {
    std::string table =
        "|     stage | attempts | minutes | shortest s | longest s | won by                 |\n"
        "| --------: | -------: | ------: | ---------: | --------: | ---------------------- |\n";
    // A stage's minutes run from one win to the next, so they include the lobby.
    double reached = 0;
    for (int stage = 1; !AttemptsAt(stage).empty(); ++stage) {
        const auto tries = AttemptsAt(stage);
        const Attempt& last = tries.back();
        const double left = last.began + last.seconds;
        // If stage 1 is left at 300 s and stage 2 at 720 s, their rows say 5.0 and 7.0 minutes.
        // The team is named only if the latest attempt won.
        table += Row(tries, (left - reached) / 60, last.won ? fmt::to_string(fmt::join(last.team, ", ")) : "");
        reached = left;
    }
    if (const auto fights = AttemptsAt(kGuardian); !fights.empty()) {
        // Guardian fights lie scattered between the stages, so only the fighting itself is added
        // up. A stage's minutes may include the same fights, so the rows need not add up to the
        // total.
        double fought = 0;
        for (const Attempt& fight : fights) fought += fight.seconds;
        table += Row(fights, fought / 60, fmt::format("{} fell", std::ranges::count(fights, true, &Attempt::won)));
    }
    table += fmt::format("\n{:.0f} minutes in all; the tutorial's last tap came after {:.1f}.\n", seconds / 60,
                         lastLesson / 60);
    if (const Attempt* first = FirstVictory())
        table += fmt::format("The first stage fell at fight {}, after {:.1f} minutes; no stage took more than {}.\n",
                             FightsUntil(*first), (first->began + first->seconds) / 60, MostAttempts());
    return table;
}

std::string Diary::Details() const {
    std::string lines;
    for (const Attempt& one : attempts)
        lines += fmt::format("{:>9}: {:4} in {:3.0f} s, {:2} bought, {:5} coins, {:2} foes at once, {}\n",
                             NameOf(one.stage), one.won ? "won" : "lost", one.seconds, one.purchases, one.coins,
                             one.crowd, fmt::join(one.team, " "));
    return lines;
}

}  // namespace Brindlecove::Tools
