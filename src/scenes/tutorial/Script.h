#pragma once

#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPhase.h"

namespace Brindlecove::Scenes {

/// Gives a phase the steps and the lines that belong to its type.
void WriteScript(Tutorial::TutorialPhase& phase, Tutorial::TutorialManager& manager);

}  // namespace Brindlecove::Scenes
