#include "core/TimeUtil.h"

#include <charconv>

#include "platform/Services.h"

namespace Brindlecove::Core::TimeUtil {

using Platform::Calendar;

Platform::LocalTime NextMidnight() {
    using std::chrono::days;
    return floor<days>(Platform::Services::Get().calendar.Now()) + days(1);
}

std::string NextMidnightText() { return Calendar::Format(NextMidnight()); }

std::int64_t ToUnixSeconds(Platform::LocalTime time) {
    return floor<std::chrono::seconds>(Calendar::ToUtc(time)).time_since_epoch().count();
}

std::optional<std::int64_t> ParseUnixSeconds(std::string_view text) {
    std::int64_t seconds = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, seconds);
    if (error != std::errc() || end != last) return std::nullopt;
    return seconds;
}

}  // namespace Brindlecove::Core::TimeUtil
