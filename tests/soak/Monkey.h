#pragma once

#include <deque>
#include <map>
#include <random>

#include "driver/Driver.h"

namespace Brindlecove::Testing {

/// A player with no plan and no patience. It taps, drags and waits at random, and meddles with the calendar and the
/// network. It is curious, too: it favours the controls that it has tried least, and so finds its way deep into
/// screens.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : generator(seed) {}

    /// One action, and the pause before the next.
    void Act(Tools::Driver& driver);

    /// Its last actions, a line each.
    std::string Trail() const;
    std::size_t ControlsTried() const { return tries.size(); }

private:
    using Driver = Tools::Driver;

    void TapControl(Driver& driver);
    void DoubleTap(Driver& driver);
    void TapTwoControls(Driver& driver);
    void TapAnywhere(Driver& driver);
    void HoldControl(Driver& driver);
    void Drag(Driver& driver);
    void TurnWheel(Driver& driver);
    void Wait(Driver& driver);
    void JumpCalendar(Driver& driver);
    void SwitchNetwork(Driver& driver);

    /// The middle of a control within reach, or any pixel when there is none.
    Vec2 PickControl(const Driver& driver);
    Vec2 PickPixel();
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }
    void Note(std::string action);

    std::mt19937 generator;
    std::map<std::string, int> tries;
    std::deque<std::string> trail;
};

}  // namespace Brindlecove::Testing
