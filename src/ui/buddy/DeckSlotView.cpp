/*
 * Switches a deck position between its filled and empty looks. SetupEmpty clears the figure but
 * leaves the last name and icon set, relying on SetState to hide the filled look.
 */
#include "ui/buddy/DeckSlotView.h"

#include "ui/buddy/Roster.h"

namespace Brindlecove::UI {

void DeckSlotView::SetupFilled(BuddyId id, bool isSelected) {
    SetState(false, isSelected);
    figure->Show(id);
    nameText->SetText(CharacterOf(id).characterStats.characterName);
    roleIcon->SetSprite(RoleIconOf(id));
}

void DeckSlotView::SetupEmpty(bool isSelected) {
    SetState(true, isSelected);
    figure->Show(BuddyId::None);
}

void DeckSlotView::SetState(bool isEmpty, bool isSelected) {
    plusButton->SetActive(isEmpty);
    filledLook->SetActive(!isEmpty);
    glowPlatform->SetActive(isSelected);
}

}  // namespace Brindlecove::UI
