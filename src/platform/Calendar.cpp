/*
 * Derives the time from the system clock or a fixed start plus a running offset, and converts it
 * between UTC, local time and text through the C library. The `tm` fields hold whole seconds, so
 * fractions are cut off or carried separately.
 */
#include "platform/Calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace Brindlecove::Platform {

using namespace std::chrono;

namespace {

constexpr double kMaxOffsetSeconds = 1e10;

template <class Time>
std::time_t WholeSeconds(Time time) {
    // Rounds down before 1970 too: -0.5 s becomes -1, where a plain cast would give 0.
    return floor<seconds>(time).time_since_epoch().count();
}

std::tm Fields(LocalTime time) {
    const std::time_t count = WholeSeconds(time);
    std::tm fields{};
    // The local time is read as if it were UTC, so no zone shift is applied a second time.
    gmtime_r(&count, &fields);
    return fields;
}

}  // namespace

UtcTime Calendar::UtcNow() const {
    const UtcTime base = start ? *start : floor<milliseconds>(system_clock::now());
    return base + round<milliseconds>(duration<double>(offsetSeconds));
}

std::int64_t Calendar::UnixSeconds() const { return WholeSeconds(UtcNow()); }

void Calendar::Advance(double seconds) {
    // A NaN would survive the clamp and spoil the offset for good.
    if (!std::isfinite(seconds)) return;
    offsetSeconds = std::clamp(offsetSeconds + seconds, -kMaxOffsetSeconds, kMaxOffsetSeconds);
}

LocalTime Calendar::ToLocal(UtcTime time) {
    const std::time_t count = WholeSeconds(time);
    std::tm fields{};
    localtime_r(&count, &fields);
    return LocalTime(time.time_since_epoch() + seconds(fields.tm_gmtoff));
}

UtcTime Calendar::ToUtc(LocalTime time) {
    std::tm fields = Fields(time);
    fields.tm_isdst = -1;  // The time zone knows whether it is summer.
    return UtcTime(seconds(std::mktime(&fields)) + (time - floor<seconds>(time)));
}

std::string Calendar::Format(LocalTime time, const char* pattern) {
    const std::tm fields = Fields(time);
    std::array<char, 64> text{};
    // A result that does not fit the 64 characters makes `strftime` return 0, hence an empty
    // string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<LocalTime> Calendar::Parse(std::string_view text, const char* pattern) {
    const std::string terminated(text);
    std::tm fields{.tm_mday = 1};
    if (strptime(terminated.c_str(), pattern, &fields) != terminated.c_str() + terminated.size()) return std::nullopt;

    const year_month_day date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // `strptime` lets 30 February through; it is turned down here.
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

}  // namespace Brindlecove::Platform
