/*
 * Converts between the player's clock, Unix seconds and text, and settles which time counts when a
 * stored one lies too far ahead.
 */
#include "core/TimeUtil.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/Services.h"

namespace Brindlecove::Core::TimeUtil {

using Platform::Calendar;

Platform::LocalTime NextMidnight() {
    using std::chrono::days;
    // Always later than now: at midnight exactly it gives the following one.
    return floor<days>(Platform::Services::Get().calendar.Now()) + days(1);
}

std::string NextMidnightText() { return Calendar::Format(NextMidnight()); }

std::int64_t ToUnixSeconds(Platform::LocalTime time) { return ToUnixSeconds(Calendar::ToUtc(time)); }

std::int64_t ToUnixSeconds(Platform::UtcTime time) {
    // Rounds down, so half a second before 1970 is -1 and not 0.
    return floor<std::chrono::seconds>(time).time_since_epoch().count();
}

std::int64_t WithinReach(std::int64_t stored, std::int64_t latest, std::string_view standInKey) {
    Platform::Preferences& preferences = Platform::Services::Get().preferences;
    if (stored <= latest) {
        if (preferences.HasKey(standInKey)) {
            preferences.DeleteKey(standInKey);
            preferences.Save();
        }
        return stored;
    }
    // A stand-in beyond `latest` was taken before the clock went back further.
    const auto standIn = ParseUnixSeconds(preferences.GetString(standInKey));
    if (standIn && *standIn <= latest) return *standIn;
    preferences.SetString(standInKey, std::to_string(latest));
    preferences.Save();
    return latest;
}

std::string StandInKey(std::string_view key) { return fmt::format("{}StandIn", key); }

std::optional<std::int64_t> ParseUnixSeconds(std::string_view text) {
    std::int64_t seconds = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, seconds);
    // Refuses "12a", where reading stops early, as well as empty or overflowing text.
    if (error != std::errc() || end != last) return std::nullopt;
    return seconds;
}

}  // namespace Brindlecove::Core::TimeUtil
