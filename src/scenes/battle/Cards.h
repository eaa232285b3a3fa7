#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {
class UIManager;
}

/// What the stage and the guardian screen both sell before a run.
namespace Brindlecove::Scenes {

inline constexpr float kCardRowHeight = 720, kFieldBoardHeight = 1660;
inline constexpr Vec2 kChiPanelSize{760, 270};
/// The room that the evolution viewer's button and the offer of extra coins take, one above the other.
inline constexpr Vec2 kOffersSize{300, 560};

/// The wood under the field, across the whole canvas.
SceneObject& FieldBoard(SceneObject& parent);

/// A band as wide as the cards, `gap` above the bottom of a parent that is as wide as the screen.
Place CardBand(float gap, float height = kCardRowHeight);

/// The three buddy cards side by side, best in a `CardBand`: each stands below its slot on the field. Answers their
/// row, which holds nothing else: the battle borrows a guardian's row for the length of the run.
SceneObject& BuddyCards(SceneObject& parent, const Place& place, bool guardianMode);

/// There is one Chi upgrade panel. It fills its parent, and `UIManager::ShowChiPanel` lends it to other screens.
void ChiUpgradePanel(SceneObject& parent, Gameplay::UIManager& ui);

}  // namespace Brindlecove::Scenes
