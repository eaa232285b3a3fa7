#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/animation/Rig.h"

namespace Brindlecove::Scenes {

/// Gives a unit's template the skill of that character ("Monkey", "Pig", …), with all that is the skill's alone: the
/// Rat gets its shadow and its two animation events. "ActivateSkill" stays the unit's to answer.
void AddSkill(SceneObject& unit, std::string_view characterName, Rig& rig);

}  // namespace Brindlecove::Scenes
