#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {
class UIManager;
}

/// What the stage and the guardian screen both sell before a run.
namespace Brindlecove::Scenes {

inline constexpr Vec2 kCardRowSize{1800, 720};
inline constexpr Vec2 kChiPanelSize{760, 270};
/// The room that the evolution viewer's button and the offer of extra coins take, one above the other.
inline constexpr Vec2 kOffersSize{300, 560};

/// The wood under the field, across the whole canvas.
SceneObject& FieldBoard(SceneObject& parent);

/// The three buddy cards side by side, best at `kCardRowSize`. Answers their row, which holds nothing else: the battle
/// borrows a guardian's row for the length of the run.
SceneObject& BuddyCards(SceneObject& parent, const Place& place, bool guardianMode);

/// There is one Chi upgrade panel. It fills its parent, and `UIManager::ShowChiPanel` lends it to other screens.
void ChiUpgradePanel(SceneObject& parent, Gameplay::UIManager& ui);

}  // namespace Brindlecove::Scenes
