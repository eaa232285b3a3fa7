#pragma once

#include <algorithm>
#include <span>

namespace Brindlecove {

/// The loudest sample of a sound, 1 being full scale.
inline float Peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

}  // namespace Brindlecove
