#pragma once

#include <deque>

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Remembers where texts have just popped up on the field, so that the next can step aside from them.
class TextCrowd {
public:
    /// The least step from `position` that clears the others, or else the one that covers least of them.
    Vec2 MakeRoom(Vec2 position, Vec2 size);

private:
    struct Spot {
        Rect room;
        double since;
    };

    float Covered(const Rect& room) const;

    std::deque<Spot> spots;
};

}  // namespace Brindlecove::Gameplay
