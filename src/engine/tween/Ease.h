#pragma once

#include <optional>
#include <string_view>

namespace Brindlecove::Engine {

/// How a change is spread over its time. Back overshoots; Bounce and Elastic settle.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// How far along the change is at a time from 0 to 1.
float Eased(Ease ease, float time);

std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace Brindlecove::Engine
