#include "gameplay/run/Ground.h"

#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void Ground::LayFirst() {
    GameManager::Instance().SetLastSteppedGround(nullptr);
    GameManager::Instance().SpawnObject("Ground", {kLength / 4, kGroundY});
}

void Ground::OnEnabled() { GameManager::Instance().OnStartState.Listen(*this, &Ground::DisableGround); }

void Ground::OnTriggerExit(SceneObject& other) {
    // Only the first unit to pass counts, or every stretch would be laid once for each of the party.
    GameManager& game = GameManager::Instance();
    Ground* behind = game.GetLastSteppedGround();
    if (!other.Get<Players>() || behind == this) return;

    if (behind) behind->DisableGround();
    game.SetLastSteppedGround(this);
    game.SpawnObject("Ground", Object().Position() + Vec2{kLength, 0});
}

}  // namespace Brindlecove::Gameplay
