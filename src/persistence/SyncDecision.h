#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Brindlecove::Persistence {

/// How one of this device's records stands against the base, the copy that the device and the cloud last agreed on.
enum class LocalRecord {
    Unchanged,
    /// Changed since the base, or loaded from a save when there is no base, for then nothing says whose it is.
    Played,
    /// Begun again from the defaults at this start, because its save was damaged, missing, unreadable or too large, and
    /// not played since. That is never progress.
    Anew,
};

/// How the cloud's document stands against the base.
enum class CloudCopy {
    Agreed,
    /// Holds what this device sent last, although no answer came back to say so.
    Sent,
    Changed,
    /// Holds a copy that this device and the cloud agreed on before the last agreement: the cloud has gone back in
    /// time, as a share restored from a backup does. All that it holds, this device has seen.
    Earlier,
    /// Cannot be read as a profile, or holds values that a save on this device could not hold either.
    Damaged,
    /// Holds no record of the profile.
    Missing,
};

/// All that the start-up's choice rests on.
struct SyncFacts {
    struct Record {
        LocalRecord local = LocalRecord::Unchanged;
        bool inBase = false;
        bool inCloud = false;
        /// This device holds all that the cloud's copy holds of what a player earns.
        bool sameAsCloud = false;
    };

    /// Nothing until the cloud has been read.
    std::optional<CloudCopy> cloud;
    /// By the record's type name.
    std::map<std::string, Record> records;
};

enum class Verdict {
    /// The cloud has not been read yet.
    Wait,
    /// This device's records stand, and what differs from the base goes up.
    Keep,
    /// The cloud's records are taken over.
    Adopt,
    /// Both sides hold something of their own, and the player picks one.
    Ask,
};

struct SyncPlan {
    Verdict verdict = Verdict::Wait;
    /// Records that began anew and are taken back from the base first, whatever the cloud holds.
    std::set<std::string> takeBack;

    bool operator==(const SyncPlan&) const = default;
};

/// The sync's one choice at each start, and whenever the cloud's document is read again.
SyncPlan Decide(const SyncFacts& facts);

}  // namespace Brindlecove::Persistence
