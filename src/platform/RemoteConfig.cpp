/*
 * A fetch alone changes nothing that readers see: its texts wait in `fetched` until `Activate`
 * copies them to `active`, where `GetString` looks.
 */
#include "platform/RemoteConfig.h"

namespace Brindlecove::Platform {

void RemoteConfig::Fetch(Duration cacheExpiry, Completion done) {
    // The distance is absolute, so with an expiry of one hour, a clock set back by a day asks
    // again.
    if (fetchedAt && std::chrono::abs(calendar.UtcNow() - *fetchedAt) < cacheExpiry) {
        mailbox.Post([done = std::move(done)] { done({}); });
        return;
    }
    cloud.Load(kDocument, [this, done = std::move(done)](const CloudDocument& document) {
        const bool usable =
            document.state == CloudDocument::State::Read || document.state == CloudDocument::State::Missing;
        // A failure leaves the texts and their time alone, so the next call is not held off by it.
        if (usable) {
            fetched = document.items;
            fetchedAt = calendar.UtcNow();
        }
        done({usable ? "" : document.error});
    });
}

std::string RemoteConfig::GetString(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

}  // namespace Brindlecove::Platform
