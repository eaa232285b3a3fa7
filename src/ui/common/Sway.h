#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

/// Drifts to and fro about the place where it was put: a cloud, a floating badge, a beckoning hand. It keeps real time,
/// so it goes on while the game stands still.
class Sway : public Component {
public:
    /// `head` is how far through its period it begins, from 0 to 1, so that neighbours are out of step.
    Sway(Vec2 reach, float period, float head = 0) : reach(reach), period(period), head(head) {}

    void OnCreated() override { rest = Object().LocalPosition(); }
    void OnFrame() override {
        const auto turn = static_cast<float>(std::fmod(Time().realNow / period + head, 1.0));
        Object().SetLocalPosition(rest + reach * Direction(360 * turn).y);
    }

private:
    Vec2 reach, rest{};
    float period, head;
};

}  // namespace Brindlecove::UI
