/*
 * Runs the Buddy tab: keeps one card selected, shows its buddy in the summary, and updates cards
 * and arrows when levels, currency or the tab change. The selection is an index into buddyCards
 * and stays -1 until a first card is accepted, so whatever reads it checks for that.
 */
#include "ui/buddy/BuddyDisplayManager.h"

#include "data/Lookup.h"
#include "managers/AudioManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "ui/buddy/Roster.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::UI {

using namespace Managers;

void BuddyDisplayManager::OnEnabled() {
    BuddyManager::Instance().OnLevelChanged.Listen(*this, &BuddyDisplayManager::UpdateBuddyStatAfterLevelUp);
    CurrencyManager::Instance().OnCurrencyChanged.Listen(*this, &BuddyDisplayManager::RefreshUpgradeArrows);
    // A scene without a navigation bar simply goes without this refresh.
    if (auto* navBar = World::Get().Find<NavBarManager>())
        navBar->OnTabSelected.Listen(*this, &BuddyDisplayManager::RefreshAllOnChangeNavBar);
    // The listeners answer only to later changes, so the arrows are set once here.
    RefreshUpgradeArrows();
}

void BuddyDisplayManager::SelectCard(int index) {
    if (!Data::HasIndex(buddyCards, index) || index == currentSelected) return;
    const BuddyId buddy = buddyCards[index]->buddy;
    // Checked before anything changes, so a refused buddy leaves the old selection and its glow in
    // place.
    if (unlockedDisplayPopup->Refuses(buddy)) return;

    if (currentSelected < 0)
        AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
    else
        buddyCards[currentSelected]->SetSelected(false);
    currentSelected = index;
    buddyCards[index]->SetSelected(true);
    summary.Show(buddy);
}

void BuddyDisplayManager::ShowBuddyAbilitiesPopUp() {
    if (currentSelected >= 0) buddyAbilitiesPopup->Show(buddyCards[currentSelected]->buddy);
}

// Card levels are read again each time the player comes to this tab; other tabs are ignored.
void BuddyDisplayManager::RefreshAllOnChangeNavBar(MenuTab tab) {
    if (tab == MenuTab::Buddy) RefreshAllLevels();
}

void BuddyDisplayManager::RefreshAllLevels() {
    for (const auto& card : buddyCards) card->Refresh();
}

void BuddyDisplayManager::RefreshUpgradeArrows() {
    for (const auto& card : buddyCards) card->SetUpgradeArrow(CanLevelUp(card->buddy));
}

void BuddyDisplayManager::UpdateBuddyStatAfterLevelUp() {
    if (currentSelected >= 0) summary.Show(buddyCards[currentSelected]->buddy);
    // The price was paid while the old level still counted.
    RefreshUpgradeArrows();
}

}  // namespace Brindlecove::UI
