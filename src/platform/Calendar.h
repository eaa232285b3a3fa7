#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brindlecove::Platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// What the clock on the player's wall shows. `floor<days>(time)` is the start of that day.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The game's only source of the date and the time of day. It follows the system's clock, or it is virtual and moves
/// only when it is told to.
class Calendar {
public:
    static constexpr const char* kIsoPattern = "%Y-%m-%dT%H:%M:%S";

    Calendar() = default;
    explicit Calendar(UtcTime virtualStart) : start(virtualStart) {}

    UtcTime UtcNow() const;
    LocalTime Now() const { return ToLocal(UtcNow()); }
    std::int64_t UnixSeconds() const;

    bool IsVirtual() const { return start.has_value(); }
    /// Moves the calendar, backwards too, but never by more than a few centuries in all.
    void Advance(double seconds);

    static LocalTime ToLocal(UtcTime time);
    static UtcTime ToUtc(LocalTime time);
    /// Patterns are those of `strftime`; keep to the numeric fields, which no locale changes.
    static std::string Format(LocalTime time, const char* pattern = kIsoPattern);
    /// Nothing unless the whole text fits the pattern and names a day that exists.
    static std::optional<LocalTime> Parse(std::string_view text, const char* pattern = kIsoPattern);

private:
    std::optional<UtcTime> start;
    double offsetSeconds = 0;
};

}  // namespace Brindlecove::Platform
