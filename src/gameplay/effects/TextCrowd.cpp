#include "gameplay/effects/TextCrowd.h"

#include <algorithm>
#include <limits>

namespace Brindlecove::Gameplay {
namespace {

/// By then a text has all but faded.
constexpr double kKeptSeconds = 0.75;
constexpr std::size_t kMostSpots = 24;
/// Stepping onto a label is worse than onto any number of texts.
constexpr float kLabelWeight = 1000;

/// Nearest first, and sideways before up, so that a text stays near what it tells of and below the labels above.
/// In widths and heights of the text.
constexpr std::array<Vec2, 10> kSteps{
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}, {2, 0}, {-2, 0}, {2, 1}, {-2, 1}}};
/// The corners of the box that all the steps lie in.
const auto [kLeastStep, kMostStep] = [] {
    Vec2 least = kSteps[0], most = kSteps[0];
    for (const Vec2 step : kSteps) {
        least = glm::min(least, step);
        most = glm::max(most, step);
    }
    return std::pair{least, most};
}();
/// Between two texts side by side.
constexpr float kGap = 0.1f;

float Shared(const Rect& a, const Rect& b) {
    const Vec2 shared = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.f);
    return shared.x * shared.y;
}

}  // namespace

Vec2 TextCrowd::MakeRoom(Vec2 position, Vec2 size, float rise) {
    while (!spots.empty() && (spots.size() >= kMostSpots || Time().now - spots.front().since > kKeptSeconds))
        spots.pop_front();

    const auto way = [&](Vec2 step) {
        const Vec2 from = position + step;
        return Rect{from - size / 2.f, from + Vec2{0, rise} + size / 2.f};
    };
    // The first of those that cover least. A clear one is never beaten, so the search ends there: in a crowded fight a
    // hundred texts can pop up in one frame. And only the texts about the steps can cover any of them.
    const Vec2 pitch = size + kGap;
    const Rect reach{way(pitch * kLeastStep).min, way(pitch * kMostStep).max};
    nearby.clear();
    for (const Spot& spot : spots)
        if (Shared(reach, spot.room) > 0) nearby.push_back(spot.room);
    Vec2 best = kSteps[0];
    float least = std::numeric_limits<float>::infinity();
    for (const Vec2 step : kSteps) {
        if (const float covered = Covered(way(pitch * step)); covered < least) {
            least = covered;
            best = step;
        }
        if (least == 0) break;
    }
    spots.push_back({way(pitch * best), Time().now});
    return pitch * best;
}

void TextCrowd::KeepClearOf(SceneObject& object, Vec2 size) { labels.push_back({object, size}); }

float TextCrowd::Covered(const Rect& room) const {
    float area = 0;
    for (const Rect& near : nearby) area += Shared(room, near);
    for (const Label& label : labels)
        if (label.object && label.object->IsActive())
            area += kLabelWeight * Shared(room, Rect::Around(label.object->Position(), label.size));
    return area;
}

}  // namespace Brindlecove::Gameplay
