#include "persistence/SyncDecision.h"

#include <gtest/gtest.h>

namespace Brindlecove::Persistence {
namespace {

using enum LocalRecord;
using enum CloudCopy;
using enum Verdict;

/// A record as this device holds it: against the base, and whether the cloud holds the same earnings.
struct Held {
    LocalRecord local;
    bool inBase = true;
    bool inCloud = true;
    bool sameAsCloud = false;
};

/// The purse and the run stand for all six records.
struct Row {
    const char* says;
    bool base;
    std::optional<CloudCopy> cloud;
    Held purse, run;
    Verdict verdict;
    std::set<std::string> takeBack = {};
};

const Held kPlayed{Played}, kUnchanged{Unchanged}, kNew{Anew, false}, kSame{Played, false, true, true};
const Held kTorn{Anew, true};

// The rows say what the README's "Saves and sync" says.
const Row kRows[] = {
    {"a new device takes the cloud's profile over", false, Changed, kNew, kNew, Adopt},
    {"a new device meets an empty cloud and fills it", false, Missing, kNew, kNew, Keep},
    {"only this device has changed: its records go up", true, Agreed, kPlayed, kUnchanged, Keep},
    {"nothing has changed on either side", true, Agreed, kUnchanged, kUnchanged, Keep},
    {"only the cloud has changed: its records are taken over", true, Changed, kUnchanged, kUnchanged, Adopt},
    {"both have changed: the player is asked", true, Changed, kPlayed, kUnchanged, Ask},
    {"both have changed alike: nothing to ask", true, Changed, {Played, true, true, true}, kUnchanged, Adopt},
    {"the cloud's document has gone: this device fills it again", true, Missing, kPlayed, kUnchanged, Keep},
    {"and so it does with nothing played since", true, Missing, kUnchanged, kUnchanged, Keep},
    // A share restored from a backup, or made again while it was away and hidden once it came back.
    {"a cloud gone back to a copy that this device agreed on before is never taken over", true, Earlier, kUnchanged,
     kUnchanged, Keep},
    {"nor is it a conflict when this device has played since", true, Earlier, kPlayed, kPlayed, Keep},
    {"a purse begun anew is taken back, not taken from a cloud gone back in time",
     true,
     Earlier,
     kTorn,
     kPlayed,
     Keep,
     {"CurrencyData"}},
    // A torn, missing, unreadable or too large save.
    {"a purse begun anew takes back the agreed one, and the rest goes up",
     true,
     Agreed,
     kTorn,
     kPlayed,
     Keep,
     {"CurrencyData"}},
    {"a purse begun anew is taken back even before the cloud answers",
     true,
     std::nullopt,
     kTorn,
     kUnchanged,
     Wait,
     {"CurrencyData"}},
    {"a purse begun anew is no progress against a cloud that has moved on",
     true,
     Changed,
     kTorn,
     kUnchanged,
     Adopt,
     {"CurrencyData"}},
    {"a purse begun anew beside a played run, against a cloud that has moved on",
     true,
     Changed,
     kTorn,
     kPlayed,
     Ask,
     {"CurrencyData"}},
    {"a record that the base lacks may begin anew", true, Changed, kNew, kUnchanged, Adopt},
    // A record of the wrong kind, or a document that cannot be read.
    {"a damaged cloud is never taken over: this device's side mends it", true, Damaged, kUnchanged, kUnchanged, Ask},
    {"a damaged cloud is not mended with a new device's defaults unasked", false, Damaged, kNew, kNew, Ask},
    // A first meeting compares all that was earned.
    {"a first meeting with a cloud ahead in stage asks", false, Changed, kSame, {Played, false, true, false}, Ask},
    {"a first meeting with the very same profile agrees", false, Changed, kSame, kSame, Adopt},
    {"a first meeting with a cloud that lacks the run agrees, and the run goes up",
     false,
     Changed,
     kSame,
     {Played, false, false},
     Adopt},
    // A kill while an upload was in flight.
    {"a cloud that holds this device's unanswered upload is its own", true, Sent, kPlayed, kPlayed, Keep},
    {"and so it is at a first meeting", false, Sent, kPlayed, kPlayed, Keep},
};

TEST(SyncDecisionTest, EachCombinationHasOneAnswer) {
    for (const Row& row : kRows) {
        const SyncFacts facts{
            .cloud = row.cloud,
            .records = {{"CurrencyData",
                         {row.purse.local, row.purse.inBase && row.base, row.purse.inCloud, row.purse.sameAsCloud}},
                        {"BuddyGameplayData",
                         {row.run.local, row.run.inBase && row.base, row.run.inCloud, row.run.sameAsCloud}}}};
        EXPECT_EQ(Decide(facts), (SyncPlan{row.verdict, row.takeBack})) << row.says;
    }
}

}  // namespace
}  // namespace Brindlecove::Persistence
