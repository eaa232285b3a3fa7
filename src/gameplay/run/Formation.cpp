#include "gameplay/run/Formation.h"

#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/SlotBuddy.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void Formation::OnEnabled() {
    GameManager::Instance().OnStartState.Listen(*this, &Formation::SpreadOut);
    GameManager::Instance().OnGameStart.Listen(*this, &Formation::CloseRanks);
}

void Formation::FollowHero() {
    Object().SetPosition({GameManager::Instance().monkeyPlayer->Object().Position().x, kGroundY});
}

void Formation::SpreadOut() {
    FollowHero();
    marks->SetActive(true);
    for (std::size_t i = 0; i < spread.size(); ++i)
        GameManager::Instance().slotBuddies[i]->Object().SetLocalPosition({spread[i], 0});
}

void Formation::CloseRanks() {
    marks->SetActive(false);
    const GameManager& game = GameManager::Instance();
    for (std::size_t i = 0; i < spread.size(); ++i)
        game.slotBuddies[i]->Object().SetPosition(game.buddiestPos[i]->Position());
}

}  // namespace Brindlecove::Gameplay
