#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brindlecove::Tutorial {

/// One step of a phase. With a text it waits for the player's tap. Without one it is over at once, unless it has a
/// `DelayEvent`, which must then move the phase on. Any of its functions may be empty.
struct TutorialContent {
    /// Seconds of game time from the step's start to its `DelayEvent`, which comes even if the player has moved on.
    float delayCallEvent = 0;
    std::function<void()> ActiveEvent, DelayEvent;

    /// What the Monkey King says.
    std::string text;
    /// Answers the name of the control that he speaks of, which may depend on what the player has.
    std::function<std::string()> control;
    /// Whether the tap is passed on to that control. If not, a tap anywhere will do.
    bool pressesControl = false;
    /// How far above the middle of the screen the hint goes, if beside its control it would hide what it speaks of.
    std::optional<float> hintHeight;
    /// The step is left out unless this holds when its turn comes.
    std::function<bool()> condition;

    TutorialContent If(std::function<bool()> holds) const {
        TutorialContent step = *this;
        step.condition = std::move(holds);
        return step;
    }

    TutorialContent HintAt(float height) const {
        TutorialContent step = *this;
        step.hintHeight = height;
        return step;
    }
};

using Steps = std::vector<TutorialContent>;

}  // namespace Brindlecove::Tutorial
