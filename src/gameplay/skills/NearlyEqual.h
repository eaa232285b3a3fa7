#pragma once

#include <algorithm>
#include <cmath>

namespace Brindlecove::Gameplay {

/// Equal but for the rounding of a few sums.
inline bool NearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

}  // namespace Brindlecove::Gameplay
