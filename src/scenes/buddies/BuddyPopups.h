#pragma once

#include "ui/buddy/BuddyAbilitiesPopup.h"
#include "ui/buddy/BuddyPackPopup.h"
#include "ui/buddy/DeckSystemManager.h"

namespace Brindlecove::Scenes::Buddies {

/// Where a buddy stands: on the bottom of the place, and about as tall as that.
UI::BuddyFigure& BuddySpot(SceneObject& parent, const Place& place);

UI::BuddyAbilitiesPopup& AbilitiesPopup(SceneObject& sheet);
UI::BuddyPackPopup& PackPopup(SceneObject& sheet);
UI::Dialog& DeckChangePopup(SceneObject& sheet, UI::DeckSystemManager& editor);
UI::UnlockedAtDisplay& LockedToast(SceneObject& column);

}  // namespace Brindlecove::Scenes::Buddies
