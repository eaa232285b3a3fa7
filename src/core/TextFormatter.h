#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Brindlecove::Core::TextFormatter {

/// Entry i stands for 1000 to the power i + 1.
inline constexpr std::array<std::string_view, 6> kSuffixes{"K", "M", "B", "T", "P", "E"};

/// An amount in at most `maxLength` characters: "1 234" while that fits, then "1.5K", "12M".
/// Throws `std::invalid_argument` for a length below 1.
std::string FormatNumber(int number, int maxLength);

/// "1234567" gives "1 234 567".
std::string GroupWithSpaces(std::string_view digits);

/// With as many decimals as fit. The whole part is never cut, so the text may be too long.
std::string FormatWithSuffix(double value, std::string_view suffix, int maxLength);

}  // namespace Brindlecove::Core::TextFormatter
