#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brindlecove::Core {

// From floating point to the game's whole numbers. Whatever does not fit stops at the limits of an int.

/// Towards zero, as every amount that is charged or credited.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// To the nearest whole number, a tie to the even one: 2.5 gives 2 and 3.5 gives 4.
inline float RoundHalfToEven(float value) { return std::nearbyint(value); }

inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

/// Whether two floats differ by no more than rounding does.
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace Brindlecove::Core
