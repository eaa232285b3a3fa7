#include "ui/buddy/DeckSlotView.h"

#include "ui/buddy/Roster.h"

namespace Brindlecove::UI {

void DeckSlotView::Setup(BuddyId buddy, bool isSelected) {
    const bool isEmpty = buddy == BuddyId::None;
    plusButton->SetActive(isEmpty);
    filledLook->SetActive(!isEmpty);
    glowPlatform->SetActive(isSelected);
    figure->Show(buddy);
    if (isEmpty) return;
    nameText->SetText(CharacterOf(buddy).characterStats.characterName);
    roleIcon->SetSprite(RoleIconOf(buddy));
}

}  // namespace Brindlecove::UI
