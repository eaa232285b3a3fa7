/*
 * Turns the share of a tween's time that has passed into its progress, and looks a curve up by
 * name. OutQuad, OutCubic and OutBack mirror their In curves: they take the time left and subtract
 * the result from 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Brindlecove::Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float kPull = 1.70158f;  // Draws back by a tenth.
    return t * t * ((kPull + 1) * t - kPull);
}

/// A ball that is dropped and rebounds three times, each to a quarter of the height before.
float OutBounce(float t) {
    // The first fall lasts 1 on this scale and the rebounds 1, 0.5 and 0.25, which makes 2.75.
    float x = t * 2.75f, halfWidth = 1;
    // Measures x from the middle of its arc: t = 0.5 gives 1.375, then -0.125 with halfWidth 0.5,
    // so about 0.766.
    while (x > halfWidth && halfWidth > 0.2f) {
        x -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 + x * x - halfWidth * halfWidth;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact because tweens set their precise target only when progress == 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    // Must keep the order of Ease, since the index found is cast to it.
    static constexpr std::array<std::string_view, 9> kNames{"Linear",    "InQuad", "OutQuad", "InCubic",  "OutCubic",
                                                            "InOutSine", "InBack", "OutBack", "OutBounce"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Ease>(found - kNames.begin());
}

}  // namespace Brindlecove::Engine
