#include "gameplay/effects/TextCrowd.h"

#include <algorithm>

namespace Brindlecove::Gameplay {
namespace {

/// By then a text has all but faded.
constexpr double kKeptSeconds = 0.6;
constexpr std::size_t kMostSpots = 24;

/// Nearest first. Texts hop, so one that is put above an older one may still cross it: sideways comes before up.
constexpr std::array<Vec2, 12> kSteps{{{0, 0},
                                       {1.4f, 0},
                                       {-1.4f, 0},
                                       {0, 1.1f},
                                       {1.4f, 1.1f},
                                       {-1.4f, 1.1f},
                                       {0, 2.2f},
                                       {1.4f, 2.2f},
                                       {-1.4f, 2.2f},
                                       {0, 3.3f},
                                       {1.4f, 3.3f},
                                       {-1.4f, 3.3f}}};

}  // namespace

Vec2 TextCrowd::MakeRoom(Vec2 position, Vec2 size) {
    while (!spots.empty() && (spots.size() >= kMostSpots || Time().now - spots.front().since > kKeptSeconds))
        spots.pop_front();

    const Vec2 step =
        std::ranges::min(kSteps, {}, [&](Vec2 way) { return Covered(Rect::Around(position + way, size)); });
    spots.push_back({Rect::Around(position + step, size), Time().now});
    return step;
}

float TextCrowd::Covered(const Rect& room) const {
    float area = 0;
    for (const Spot& spot : spots) {
        const Vec2 shared = glm::max(glm::min(room.max, spot.room.max) - glm::max(room.min, spot.room.min), 0.f);
        area += shared.x * shared.y;
    }
    return area;
}

}  // namespace Brindlecove::Gameplay
