#include "platform/RemoteConfig.h"

namespace Brindlecove::Platform {

void RemoteConfig::Fetch(Duration cacheExpiry, Completion done) {
    if (fetchedAt && std::chrono::abs(calendar.UtcNow() - *fetchedAt) < cacheExpiry) {
        mailbox.Post([done = std::move(done)] { done({}); });
        return;
    }
    cloud.Load(kDocument, [this, done = std::move(done)](const Outcome& outcome, const CloudItems& items) {
        if (!outcome.Failed()) {
            fetched = items;
            fetchedAt = calendar.UtcNow();
        }
        done(outcome);
    });
}

std::string RemoteConfig::GetString(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

}  // namespace Brindlecove::Platform
