/*
 * Gives amounts, stats and levels one way of being written, so that screens showing the same
 * number agree.
 */
#pragma once

#include <fmt/format.h>

#include "core/Rounding.h"
#include "core/TextFormatter.h"

namespace Brindlecove::UI {

// How the lobby writes its numbers.

inline std::string AmountText(int amount) { return Core::TextFormatter::FormatNumber(amount, 5); }
// Rounds to a whole number first, then follows the format of amounts.
inline std::string StatText(float value) { return AmountText(Core::RoundToInt(value)); }
inline std::string LevelText(int level) { return fmt::format("Lv. {}", level); }

}  // namespace Brindlecove::UI
