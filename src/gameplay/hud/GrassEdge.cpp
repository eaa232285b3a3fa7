/*
 * Matches the turf to the current stage in each late frame, showing it for valley or bamboo
 * scenery and hiding it otherwise.
 */
#include "gameplay/hud/GrassEdge.h"

#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

void GrassEdge::OnLateFrame() {
    const GameManager* game = GameManager::Current();
    if (!game) return;
    const std::string& scenery = game->GetStageData(game->currentStage)->scenery;
    turf->SetActive(scenery == "valley" || scenery == "bamboo");
}

}  // namespace Brindlecove::Gameplay
