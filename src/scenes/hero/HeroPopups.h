#pragma once

#include "ui/hero/HeroDisplayManager.h"

namespace Brindlecove::Scenes::Hero {

/// Makes an object a piece of equipment in its frame.
UI::GearView GearTile(SceneObject& tile);

/// The slot, pouch, swap and sale popups of the Hero tab.
void BuildPopups(SceneObject& sheet, UI::HeroDisplayManager& screen);

}  // namespace Brindlecove::Scenes::Hero
