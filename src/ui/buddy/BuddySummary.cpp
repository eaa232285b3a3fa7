/*
 * Fills in a buddy's figure, texts and role icon from its configuration, level and total stats. It
 * does not follow later changes, so its owners call Show again after a level-up.
 */
#include "ui/buddy/BuddySummary.h"

#include "managers/StatHandler.h"
#include "ui/buddy/Roster.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void BuddySummary::Show(BuddyId buddy) const {
    figure->Show(buddy);
    nameText->SetText(CharacterOf(buddy).characterStats.characterName);
    roleText->SetText(EnumName(CharacterOf(buddy).buddyRole));
    roleIcon->SetSprite(RoleIconOf(buddy));
    levelText->SetText(LevelText(LevelOf(buddy)));
    hpText->SetText(StatText(Managers::StatHandler::GetTotalBuddyHP(buddy)));
    atkText->SetText(StatText(Managers::StatHandler::GetTotalBuddyATK(buddy)));
}

}  // namespace Brindlecove::UI
