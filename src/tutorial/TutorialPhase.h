#pragma once

#include <functional>
#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"

namespace Brindlecove::Tutorial {

/// One step of a phase. Either event may be empty.
struct TutorialContent {
    /// Seconds of game time from the step's start to its `DelayEvent`, which comes even if the player has moved on.
    float delayCallEvent = 0;
    std::function<void()> ActiveEvent, DelayEvent;
};

/// One lesson of the tutorial: steps that the player taps through in order.
class TutorialPhase : public Component {
public:
    TutorialPhaseType phaseType = TutorialPhaseType::Start;
    /// At least one.
    std::vector<TutorialContent> tutorialContents;
    /// Only its `ActiveEvent` is used.
    TutorialContent finishPhaseContent;
};

}  // namespace Brindlecove::Tutorial
