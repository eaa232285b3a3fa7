#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Brindlecove::Engine {

/// How a change is spread over its time. Back overshoots; Bounce settles.
enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce };

/// How far along the change is at a time from 0 to 1.
float Eased(Ease ease, float time);

std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace Brindlecove::Engine
