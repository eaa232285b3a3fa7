/*
 * Runs the Boss tab as two panels, of which ShowSetup shows one at a time. Opening the tab redraws
 * the figures and returns to the listing, choosing the guardian opens the setup, and StartBoss
 * pays the key and begins the run. No progress is kept here: RefreshViews works it out anew from
 * GuardianManager's data.
 */
#include "ui/guardian/GuardianUI.h"

#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "managers/AudioManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GuardianManager.h"
#include "ui/common/LobbyText.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::UI {

using Gameplay::UIManager;
using Managers::CurrencyManager;
using Managers::GuardianManager;

void GuardianUI::OnFirstFrame() {
    listingPanel->SetActive(true);
    setupPanel->SetActive(false);
    UIManager::Instance().SetBossCards(Object().GetAllBelow<Gameplay::BuddyCard>());
    // The guardian's data may not be ready on the first frame, so the first refresh waits for it.
    Start(RefreshOnceLoaded());
    World::Get().Find<NavBarManager>(Among::All)->OnTabSelected.Subscribe(*this, &GuardianUI::HandleTabSelected);
    UIManager::Instance().OnBackToGuardianScreen.Subscribe(*this, &GuardianUI::BackFromFight);
}

void GuardianUI::BackFromFight() {
    if (CurrencyManager::Instance().GetBalance(InventoryKey::BossKey) >= kKeyCost) ChooseGuardian();
}

Routine GuardianUI::RefreshOnceLoaded() {
    co_await Until([] { return GuardianManager::Instance().IsInitialized(); });
    RefreshViews();
}

void GuardianUI::HandleTabSelected(MenuTab tab) {
    if (tab != MenuTab::Boss) return;
    const int keys = CurrencyManager::Instance().GetBalance(InventoryKey::BossKey);
    keyLabel->SetText(AmountText(keys) + "/" + AmountText(kKeyCost));
    Log::Info("open Guardian {} key", keys);
    play->interactable = keys >= kKeyCost;
    RefreshViews();
    // This goes through ShowSetup, so opening the tab also plays the click, resets the cards and
    // calls SetupManager(false), even if the listing was already showing.
    BackToListing();
}

void GuardianUI::RefreshViews() {
    const GuardianManager& guardians = GuardianManager::Instance();
    const int beaten = guardians.Data().beatenCount, damage = guardians.Data().damageProgress;
    const int health = guardians.GetBossStat().health;
    const Data::GuardianReward& reward = GuardianManager::Reward();

    // Rewards grow by a fixed step per win: a base of 10 with a growth of 2 gives 10 + 3 * 2 = 16
    // after three wins.
    rewardScroll->SetText(AmountText(reward.scroll + beaten * reward.scrollGrowth));
    rewardSeal->SetText(AmountText(reward.seal + beaten * reward.sealGrowth));
    damageProgress->SetText(AmountText(damage) + "/" + AmountText(health));
    // The cast avoids whole-number division, so 50 of 200 fills 0.25 and not 0. Damage beyond the
    // health is capped at a full bar.
    damageFill->fill = std::min(static_cast<float>(damage) / health, 1.f);
    title->SetText(fmt::format("Guardian Lv. {}", beaten + 1));
    // The icons repeat in a cycle: with 4 icons and 5 wins, 5 % 4 lights the one at index 1, while
    // the title reads Lv. 6.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetActive(i == beaten % icons.size());
    UIManager::Instance().ShowChiPanel(*chiParent);
    UIManager::Instance().ShowOffers(*offersParent);
}

void GuardianUI::BackToListing() {
    ShowSetup(false);
    UIManager::Instance().DisableButtonAds(MenuTab::Battle);
}

void GuardianUI::ChooseGuardian() {
    ShowSetup(true);
    UIManager::Instance().SetupEvoButton();
}

// The field follows the view: the guardian's party for the setup, the stage's for the listing.
void GuardianUI::ShowSetup(bool shown) {
    Managers::AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
    listingPanel->SetActive(!shown);
    setupPanel->SetActive(shown);
    pouchHint->SetText(UIManager::PouchHint(true));
    UIManager::Instance().ResetCards();
    Gameplay::GameManager::Instance().SetupManager(shown);
}

// The save unit lives until the function returns, so StartPlay runs inside it along with the
// payment. If the key cannot be spent, the setup stays open and no run starts.
void GuardianUI::StartBoss() {
    const Persistence::SaveUnit challenge;
    if (!CurrencyManager::Instance().SpendCurrency(InventoryKey::BossKey, kKeyCost, challenge))
        return Log::Error("Not enough boss keys to start the game.");
    setupPanel->SetActive(false);
    UIManager::Instance().StartPlay(true);
}

}  // namespace Brindlecove::UI
