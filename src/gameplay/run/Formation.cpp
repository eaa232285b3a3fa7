/*
 * Switches the slots between two layouts on the manager's events: a row spaced like the cards
 * before a run, and the marching points once it starts. The formation itself keeps to the hero's x
 * and to the ground's height.
 */
#include "gameplay/run/Formation.h"

#include "gameplay/run/BattleCamera.h"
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
    const float pitch = BattleCamera::CardPitch();
    const auto& slots = GameManager::Instance().slotBuddies;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With a pitch of 2 the first three slots lie at -1, 1 and 3.
        const Vec2 aboveCard{pitch * (0.5f + static_cast<float>(i) - 1), 0};
        slots[i]->Object().SetLocalPosition(aboveCard);
        marks->Children()[i]->SetLocalPosition(aboveCard);
    }
}

void Formation::CloseRanks() {
    marks->SetActive(false);
    const GameManager& game = GameManager::Instance();
    for (std::size_t i = 0; i < game.slotBuddies.size(); ++i)
        game.slotBuddies[i]->Object().SetPosition(game.buddiestPos[i]->Position());
}

}  // namespace Brindlecove::Gameplay
