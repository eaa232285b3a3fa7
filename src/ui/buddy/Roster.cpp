/*
 * Answers questions about one buddy by combining its config entry with its level, the running
 * stage and the balances. It keeps no state, so each answer is as fresh as the call.
 */
#include "ui/buddy/Roster.h"

#include "data/Config.h"
#include "gameplay/run/GameManager.h"
#include "managers/BuddyManager.h"
#include "ui/common/RoleIcon.h"

namespace Brindlecove::UI {

using Managers::BuddyManager;

const Data::CharacterDataSO& CharacterOf(BuddyId buddy) { return Data::Config::Get().characters.at(EnumIndex(buddy)); }

Sprite RoleIconOf(BuddyId buddy) { return RoleIcon(CharacterOf(buddy).buddyRole); }

int LevelOf(BuddyId buddy) { return BuddyManager::Instance().GetBuddyLevel(buddy); }

bool IsLocked(BuddyId buddy) {
    // A restart unloads the battle before the lobby.
    const auto* battle = Gameplay::GameManager::Current();
    // The stage counts from 0 but unlockedAt from 1: with unlockedAt 5, stage 3 is still locked
    // and stage 4 is not.
    return (battle ? battle->currentStage : 0) < CharacterOf(buddy).unlockedAt - 1;
}

bool CanLevelUp(BuddyId buddy) {
    // One affordable level settles the answer, so the search is capped at 1.
    return !IsLocked(buddy) &&
           AffordableLevels(LevelOf(buddy), std::bind_front(UpgradePrice::OfBuddy, buddy), 1).count > 0;
}

}  // namespace Brindlecove::UI
