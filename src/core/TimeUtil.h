#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Calendar.h"

namespace Brindlecove::Core::TimeUtil {

/// The start of tomorrow on the player's clock, when daily gifts come due.
Platform::LocalTime NextMidnight();

/// The same moment as saves hold it: "2027-01-31T00:00:00", whatever the locale.
std::string NextMidnightText();

std::int64_t ToUnixSeconds(Platform::LocalTime time);

/// Nothing unless the whole text is a decimal number.
std::optional<std::int64_t> ParseUnixSeconds(std::string_view text);

}  // namespace Brindlecove::Core::TimeUtil
