#pragma once

#include "scenes/kit/Kit.h"
#include "ui/common/CostView.h"
#include "ui/common/Flourish.h"

namespace Brindlecove::Kit {

// The widgets of the screens on which the hero and the buddies are shown off and made stronger.

/// Canvas units from the top of the screen to where the figures stand, and to the wooden board below them.
inline constexpr float kStageFloor = 1495, kStageHeight = 1900;

/// A backdrop with drifting petals over a wooden board. Answers the content column.
SceneObject& Showcase(SceneObject& sheet, Sprite backdrop);

/// A bobbing green arrow on its parent's top right corner.
SceneObject& UpgradeArrow(SceneObject& parent);
/// Goes off over the middle of its subject, in a ring of that diameter.
UI::Flourish& Cheer(SceneObject& subject, float diameter);

/// An icon in a round frame, with a caption across its foot. Answers the button and the icon.
std::pair<Button&, Image&> Medallion(SceneObject& parent, std::string name, Sprite icon, std::string caption,
                                     const Place& place);
/// A dark pill with an icon on its left end, a caption and a value. Answers the value.
Label& StatPill(SceneObject& parent, Sprite icon, std::string caption, const Place& place);

struct StatChangeParts {
    Label &caption, &now, &next;
};
/// What a stat is, an arrow, and what the next level makes of it.
StatChangeParts StatChange(SceneObject& parent, const std::string& name, std::string caption, const Place& place);
UI::CostView& Cost(SceneObject& parent, std::string name, const Place& place);

}  // namespace Brindlecove::Kit
