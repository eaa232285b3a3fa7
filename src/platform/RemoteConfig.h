#pragma once

#include <optional>
#include <string>

#include "platform/Calendar.h"
#include "platform/CloudStore.h"

namespace Brindlecove::Platform {

/// Texts that are published beside the cloud saves and can change without a new build of the game.
class RemoteConfig {
public:
    static constexpr const char* kDocument = "remote-config";

    RemoteConfig(CloudStore& cloud, const Calendar& calendar, Mailbox& mailbox)
        : cloud(cloud), calendar(calendar), mailbox(mailbox) {}

    /// Asks the cloud, unless the last answer is younger than `cacheExpiry`.
    void Fetch(Duration cacheExpiry, Completion done);
    /// Makes what was last fetched the values that `GetString` reads.
    void Activate() { active = fetched; }
    /// Empty for a key that is not published.
    std::string GetString(const std::string& key) const;

private:
    CloudStore& cloud;
    const Calendar& calendar;
    Mailbox& mailbox;
    CloudItems fetched;
    CloudItems active;
    std::optional<UtcTime> fetchedAt;
};

}  // namespace Brindlecove::Platform
