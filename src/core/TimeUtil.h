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
std::int64_t ToUnixSeconds(Platform::UtcTime time);

/// The time that counts for a stored one, in Unix seconds. A stored time beyond `latest`, which it could not be with
/// the clock right, was stored with the clock far ahead, or before it was set back, and nobody can tell which. It is
/// left for the clock to reach, and meanwhile `latest` as it was at the first look counts in its place, kept in the
/// preferences under `standInKey`: so no wait lasts for years nor starts again at every look, and once the clock is
/// right the stored time counts again.
std::int64_t WithinReach(std::int64_t stored, std::int64_t latest, std::string_view standInKey);

/// Where `WithinReach` keeps the stand-in for the time stored under `key`.
std::string StandInKey(std::string_view key);

/// Nothing unless the whole text is a decimal number.
std::optional<std::int64_t> ParseUnixSeconds(std::string_view text);

}  // namespace Brindlecove::Core::TimeUtil
