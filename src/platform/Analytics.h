#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Mailbox.h"
#include "platform/Outcome.h"

namespace Brindlecove::Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// A journal of what the player did and of what went wrong, a line of JSON each. It never leaves the device. A full
/// journal is moved to a second file, replacing the one before, so the two never grow beyond twice the limit.
class Analytics {
public:
    static constexpr std::uintmax_t kMaxFileSize = 512 << 10;
    static constexpr const char* kAppOpenEvent = "app_open";

    Analytics(std::filesystem::path path, Mailbox& mailbox) : path(std::move(path)), mailbox(mailbox) {}

    /// Finds out whether the journal can be written.
    void CheckDependencies(Completion done);
    /// Both are off until they are switched on.
    void SetCollectionEnabled(bool enabled) { collectEvents = enabled; }
    void SetCrashReportingEnabled(bool enabled) { collectCrashes = enabled; }

    Outcome LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});
    Outcome RecordException(std::string_view message);

private:
    Outcome Append(std::string_view name, const AnalyticsParameters& parameters);
    Outcome Append(std::string_view text);

    std::filesystem::path path;
    Mailbox& mailbox;
    bool collectEvents = false;
    bool collectCrashes = false;
};

}  // namespace Brindlecove::Platform
