#pragma once

#include "data/CharacterConfig.h"
#include "engine/Engine.h"
#include "ui/common/UpgradePrice.h"

namespace Brindlecove::UI {

// What the buddies' screens ask about a buddy.

const Data::CharacterDataSO& CharacterOf(BuddyId buddy);
Sprite RoleIconOf(BuddyId buddy);
int LevelOf(BuddyId buddy);
/// Until the player reaches the stage at which it joins.
bool IsLocked(BuddyId buddy);
/// Whether it has joined and the balances cover its next level.
bool CanLevelUp(BuddyId buddy);

}  // namespace Brindlecove::UI
