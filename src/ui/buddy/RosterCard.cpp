#include "ui/buddy/RosterCard.h"

#include "managers/BuddyManager.h"
#include "ui/buddy/Roster.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void RosterCard::OnEnabled() {
    Managers::BuddyManager::Instance().OnLevelChanged.Listen(*this, &RosterCard::Refresh);
    Refresh();
}

void RosterCard::Refresh() {
    const bool locked = IsLocked(buddy);
    buddyIcon->SetSprite(locked ? CharacterOf(buddy).characterIconLocked : CharacterOf(buddy).characterIcon);
    levelText->SetText(LevelText(LevelOf(buddy)));
    unlockedLook->SetActive(!locked);
    lockedLook->SetActive(locked);
}

}  // namespace Brindlecove::UI
