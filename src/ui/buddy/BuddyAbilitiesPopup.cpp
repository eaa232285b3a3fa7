/*
 * Shows a buddy's present and next strength, its milestones and the price of its next level, and
 * carries out the level-up. Show rebuilds everything from the current level, so the popup calls it
 * again after each purchase.
 */
#include "ui/buddy/BuddyAbilitiesPopup.h"

#include "managers/AudioManager.h"
#include "managers/BuddyManager.h"
#include "managers/StatHandler.h"
#include "persistence/SaveLoadSystem.h"
#include "ui/buddy/Roster.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

using namespace Managers;

void BuddyAbilitiesPopup::Show(BuddyId id) {
    currentId = id;
    const int level = LevelOf(id);
    summary.Show(id);
    hpNextText->SetText(StatText(StatHandler::GetTotalBuddyHP(id, level + 1)));
    atkNextText->SetText(StatText(StatHandler::GetTotalBuddyATK(id, level + 1)));
    ShowMilestones(level);
    ShowPrice(level);
    Open();
}

void BuddyAbilitiesPopup::ShowMilestones(int level) {
    const auto& bonuses = CharacterOf(currentId).levelBonuses;
    // Cards without a bonus are hidden; with 5 cards and 3 bonuses, the last two go.
    for (std::size_t i = 0; i < abilityCards.size(); ++i) {
        abilityCards[i]->Object().SetActive(i < bonuses.size());
        if (i < bonuses.size()) abilityCards[i]->Setup(bonuses[i], level);
    }
}

void BuddyAbilitiesPopup::ShowPrice(int level) {
    const UpgradePrice price = UpgradePrice::OfBuddy(currentId, level);
    gemCost->Show(price.parts[0]);
    // Gems disappear when the level costs none, while seals and scrolls stay in view.
    gemCost->Object().SetActive(price.parts[0].amount > 0);
    sealCost->Show(price.parts[1]);
    scrollCost->Show(price.parts[2]);
    levelUpButton->interactable = CanLevelUp(currentId);
    notEnoughText->SetActive(!price.IsAffordable());
}

void BuddyAbilitiesPopup::OnLevelUpButtonPressed() {
    // Asked again at the tap, since the button's state dates from the last Show.
    if (!IsOpen() || !CanLevelUp(currentId)) return;
    {
        const Persistence::SaveUnit purchase;
        // Paid before the level rises, because the price is worked out from the current level. The
        // other way round, the player would be charged for the level after.
        UpgradePrice::OfBuddy(currentId, LevelOf(currentId)).Pay(purchase);
        BuddyManager::Instance().LevelUp(currentId);
    }
    Show(currentId);
    flourish->Play();
    AudioManager::Instance().PlaySFX(AudioKey::UpgradeOnce);
}

}  // namespace Brindlecove::UI
