/*
 * Fills the card from the buddy's level and lock state, when it is enabled and again whenever the
 * manager reports a level change.
 */
#include "ui/buddy/RosterCard.h"

#include "managers/BuddyManager.h"
#include "ui/buddy/Roster.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void RosterCard::OnEnabled() {
    Managers::BuddyManager::Instance().OnLevelChanged.Listen(*this, &RosterCard::Refresh);
    // The listener only hears later changes, so the first filling is done by hand.
    Refresh();
}

void RosterCard::Refresh() {
    SetLevel(LevelOf(buddy));
    // The lock state is read only here, so a newly reached stage shows at the next refresh.
    SetLockedStatus(IsLocked(buddy), CharacterOf(buddy).characterIconLocked, CharacterOf(buddy).characterIcon);
}

void RosterCard::SetLevel(int level) { levelText->SetText(LevelText(level)); }

void RosterCard::SetLockedStatus(bool locked, Sprite lockedIcon, Sprite unlockedIcon) {
    buddyIcon->SetSprite(locked ? lockedIcon : unlockedIcon);
    unlockedLook->SetActive(!locked);
    lockedLook->SetActive(locked);
}

}  // namespace Brindlecove::UI
