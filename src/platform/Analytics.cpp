/*
 * Turns events and exceptions into lines of JSON and appends them to the journal, moving a full
 * one aside first. A record whose switch is off is dropped, with the same empty outcome as a
 * successful write.
 */
#include "platform/Analytics.h"

#include "platform/Files.h"
#include "platform/Json.h"

namespace Brindlecove::Platform {

namespace fs = std::filesystem;

void Analytics::CheckDependencies(Completion done) {
    // The append is tried during this call; the mailbox carries only its outcome.
    mailbox.Post([done = std::move(done), outcome = Append("")] { done(outcome); });
}

Outcome Analytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    return collectEvents ? Append(name, parameters) : Outcome{};
}

Outcome Analytics::RecordException(std::string_view message) {
    return collectCrashes ? Append("exception", {{"message", std::string(message)}}) : Outcome{};
}

Outcome Analytics::Append(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line{{"event", name}, {"params", nlohmann::ordered_json::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line["params"][parameter.name] = value; }, parameter.value);
    }
    return Append(JsonText(line) + '\n');
}

Outcome Analytics::Append(std::string_view text) {
    std::error_code error;
    // A missing journal sets `error` and skips the move. With 524,200 bytes on disk, a line of 88
    // still fits the limit of 524,288, and one of 89 moves the journal first.
    if (const auto size = fs::file_size(path, error); !error && size + text.size() > kMaxFileSize) {
        const fs::path old = path.string() + ".old";
        Files::MakeWay(old, Files::Kind::File);
        fs::rename(path, old, error);
        if (error) return {error.message()};
    }
    const FileResult result = Files::Append(path, text);
    return result.Failed() ? Outcome{result.error} : Outcome{};
}

}  // namespace Brindlecove::Platform
