#pragma once

#include <deque>
#include <vector>

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Remembers where texts have just popped up on the field, so that the next can step aside from them, and keeps them
/// off the labels that must stay readable.
class TextCrowd {
public:
    /// The least step from `position` that clears the others, or else the one that covers least of them. A text takes
    /// the whole way from where it pops to `rise` above that.
    Vec2 MakeRoom(Vec2 position, Vec2 size, float rise = 0);
    /// No text steps over this while it is shown. Its rectangle is `size` around the object's position.
    void KeepClearOf(SceneObject& object, Vec2 size);

private:
    struct Spot {
        Rect room;
        double since;
    };
    struct Label {
        Ref<SceneObject> object;
        Vec2 size;
    };

    float Covered(const Rect& room) const;

    std::deque<Spot> spots;
    /// Those of the spots that lie about the text being placed.
    std::vector<Rect> nearby;
    std::vector<Label> labels;
};

}  // namespace Brindlecove::Gameplay
