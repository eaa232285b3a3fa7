/*
 * Copies the buddies of the chosen group when it opens, then redraws everything from that copy and
 * two selected indices. Opening selects a buddy, selecting a buddy selects its first evolution,
 * and that redraws the views. OpenPanel must come first, as the presses read the list that it
 * fills.
 */
#include "ui/evolution/EvolutionPanel.h"

#include "data/Lookup.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "ui/evolution/EvoCard.h"

namespace Brindlecove::UI {

void EvolutionPanel::Slot::Show(Sprite picture, bool selected) const {
    const bool filled = static_cast<bool>(picture);
    icon->SetSprite(picture);
    equip->SetActive(filled);
    // The large picture stops here, since it has no highlight to set either.
    if (!button) return;
    button->interactable = filled;
    highlight->SetActive(filled && selected);
}

void EvolutionPanel::OpenPanel(bool guardian) {
    Open();
    currentBuddies = Managers::BuddyGameplayManager::Instance().Data().BuddiesOf(guardian);
    // Pads the list with nameless entries, so that every slot index can be read even when fewer
    // buddies are fielded.
    currentBuddies.resize(kMaxBuddySlots);
    const auto first = std::ranges::find_if(currentBuddies, [](const auto& buddy) { return !buddy.name.empty(); });
    // If only the second and third places are taken, index 1 is selected. With nobody fielded it
    // falls back to 0, which is still in range.
    PressBuddySlot(first == currentBuddies.end() ? 0 : static_cast<int>(first - currentBuddies.begin()));
}

void EvolutionPanel::PressBuddySlot(int index) {
    selectedBuddy = index;
    // An index kept from the previous buddy could point at an evolution that this one does not
    // have.
    PressEvoSlot(0);
}

void EvolutionPanel::PressEvoSlot(int index) {
    selectedEvo = index;
    RefreshViews();
}

void EvolutionPanel::RefreshViews() {
    for (int i = 0; i < kMaxBuddySlots; ++i) {
        const std::string& name = currentBuddies[i].name;
        const auto* character = name.empty() ? nullptr : Managers::BuddyManager::GetDefaultCharacterData(name);
        buddySlots[i].Show(character ? character->characterIcon : Sprite(), i == selectedBuddy);
    }
    const Data::DataBuddyGameplay& buddy = currentBuddies.at(selectedBuddy);
    buddyName->SetText(buddy.name);

    EvoCard selected;
    for (int i = 0; i < kMaxEvoChoices; ++i) {
        // Having fewer evolutions than places is normal, so those places get a blank card without
        // going through Of, which would log an error.
        const EvoCard card = Data::HasIndex(buddy.evoChoice, i) ? EvoCard::Of(buddy.evoChoice[i]) : EvoCard{};
        evoSlots[i].Show(card.icon, i == selectedEvo);
        if (i == selectedEvo) selected = card;
    }
    selectedEvoSlot.Show(selected.icon);
    evoName->SetText(selected.name);
    evoDesc->SetText(selected.description);
}

}  // namespace Brindlecove::UI
