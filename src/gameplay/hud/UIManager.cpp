/*
 * Runs the screen around a battle's preparation: it connects the interface to the GameManager, the
 * tabs and the currencies, and keeps cards, prices and borrowed panels in step with the mode.
 * OnCreated finds the objects on which OnEnabled then listens, and OnFirstFrame sets the first
 * display. Two flags steer the rest: guardianMode picks the list of cards, while the GameManager's
 * bossMode picks the coin. Tab changes can rebuild the setup while the phase is Preparing.
 */
#include "gameplay/hud/UIManager.h"

#include "core/Rounding.h"
#include "data/Config.h"
#include "gameplay/hud/BuddyCard.h"
#include "gameplay/run/GameManager.h"
#include "managers/CurrencyManager.h"
#include "ui/common/LobbyText.h"
#include "ui/footer/NavBarManager.h"
#include "ui/header/LobbyHeader.h"
#include "ui/rewards/ShopRewardPopUp.h"

namespace Brindlecove::Gameplay {
namespace {

using Managers::CurrencyManager;

constexpr int kEnergyToStart = 5;

// Place and scale are set after the move, so that what the panel had under its former parent does
// not carry over. The same call brings it home again.
void Lend(SceneObject& panel, SceneObject& newParent) {
    panel.SetParent(newParent);
    panel.SetPlace(Place::Fill());
    panel.SetScale(1);
}

}  // namespace

void UIManager::OnCreated() {
    Singleton::OnCreated();
    // OnEnabled uses this reference without a check, so it has to be set here, before the
    // listening begins.
    gameManager = GameManager::Instance();
    FindLobby();
    InitializeSpeedUp();
}

void UIManager::FindLobby() {
    const World& world = World::Get();
    navBarManager = world.Find<UI::NavBarManager>();
    header = world.Find<UI::LobbyHeader>(Among::All);
    shopRewardPopUp = world.Find<UI::ShopRewardPopUp>(Among::All);
    if (shopRewardPopUp) chestRewardImageRect = shopRewardPopUp->chestImage->Object();
}

void UIManager::OnEnabled() {
    gameManager->OnPlayerDeath.Listen(*this, &UIManager::AddButtonSkill);
    gameManager->OnCoinChange.Listen(*this, &UIManager::UpdateCoinText);
    gameManager->OnChiChange.Listen(*this, &UIManager::UpdateManaText);
    gameManager->OnGameOver.Listen(*this, &UIManager::GameOverPanel);
    gameManager->OnFinishStage.Listen(*this, &UIManager::WinStage);
    gameManager->OnStartState.Listen(*this, &UIManager::SetDisplayAdsCoinReward);
    gameManager->OnStartState.Listen(*this, &UIManager::CloseEvolutionChoice);
    gameManager->OnFinishStage.Listen(*this, &UIManager::CloseEvolutionChoice);
    if (navBarManager) {
        for (const auto handler : {&UIManager::DisableButtonAds, &UIManager::ResetAfterChangeNavBar,
                                   &UIManager::HandleTabSelected, &UIManager::SetStatMonkey})
            navBarManager->OnTabSelected.Listen(*this, handler);
    }
    CurrencyManager::Instance().OnCurrencyChanged.Listen(*this, &UIManager::UpdateCoinDisplay);
}

void UIManager::OnFirstFrame() {
    SetEnableTopPanel(false);
    UpdateCoinText();
    UpdateChiButtonLevelUpDisplay();
    initialized = true;
    buttonCoinAds->SetActive(false);
    ShowBundleButtons();
}

void UIManager::OnFrame() {
    // On a restart the field is unloaded some frames before its interface.
    if (gameManager && gameManager->isStart) SetDistanceProgress();
}

InventoryKey UIManager::CoinKey() const {
    // Follows the manager's mode, which can differ from guardianMode while the player changes
    // tabs.
    return gameManager->bossMode ? InventoryKey::CoinGuardian : InventoryKey::Coins;
}

int UIManager::Balance() const { return CurrencyManager::Instance().GetBalance(CoinKey()); }

void UIManager::SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

// A guardian run selects the Battle tab to show the field. That must not set the battle up anew under its feet.

void UIManager::ResetAfterChangeNavBar(MenuTab menuTab) {
    if (menuTab != MenuTab::Battle || !IsPreparing()) return;
    ResetCards();
    gameManager->SetupManager(guardianMode);
}

void UIManager::HandleTabSelected(MenuTab tab) {
    if (!IsPreparing()) return;
    if (tab == MenuTab::Boss) {
        Log::Info("open Boss");
        guardianMode = true;
    } else if (tab == MenuTab::Battle) {
        BackToBattle();
    }
}

void UIManager::SetStatMonkey(MenuTab menuTab) {
    if (menuTab == MenuTab::Battle) gameManager->SetStatMonkey();
}

void UIManager::BackToBattle() {
    guardianMode = false;
    // A started run, or a manager that reports no need of a reset, keeps its cards and setup. The
    // borrowed panels come home in either case.
    if (!gameManager->isStart && gameManager->NeedReset(false)) {
        ResetCards();
        gameManager->SetupManager(false);
    }
    ShowChiPanel(*parentChi);
    ShowOffers(*parentOffers);
    SetupEvoButton();
}

int UIManager::GetIndexBuddyCard(const BuddyCard& buddyCard) const {
    const auto& cards = GetBuddiesCard();
    // The projection compares addresses, so the very same card object must be in the list.
    const auto found = std::ranges::find(cards, &buddyCard, &Ref<BuddyCard>::Get);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

void UIManager::UpdateAllDisplayBuddyCard() {
    // While a batch holds refreshes back, a request is just noted: ten requests in one batch end
    // as a single pass over the cards.
    if (cardRefreshesHeld > 0) {
        cardRefreshWanted = true;
        return;
    }
    for (const auto& card : GetBuddiesCard()) card->UpdateDisplayLevel();
}

void UIManager::RefreshCardsOnceAfter(const std::function<void()>& changes) {
    ++cardRefreshesHeld;
    try {
        changes();
    } catch (...) {
        // An exception must lower the count as well, or later refreshes would be held back for
        // good.
        ReleaseCardRefresh();
        throw;
    }
    ReleaseCardRefresh();
}

void UIManager::ReleaseCardRefresh() {
    // With one batch inside another the count goes 2, 1, 0, and the short circuit leaves the
    // request untouched until the last step. The exchange clears it before the refresh, so the
    // next batch starts with none.
    if (--cardRefreshesHeld == 0 && std::exchange(cardRefreshWanted, false)) UpdateAllDisplayBuddyCard();
}

void UIManager::DisableAllBuddyCard() {
    for (const auto& card : GetBuddiesCard()) card->Object().SetActive(false);
}

void UIManager::RemoveAllBuddies() {
    for (const auto& card : GetBuddiesCard()) card->RemoveButton();
}

void UIManager::ResetCards() {
    for (const auto& card : buddyCards) card->ResetState();
    for (const auto& card : buddyCardsBoss) card->ResetState();
    ShowBundleButtons();
}

void UIManager::ShowBundleButtons() {
    // Stage 0 hides the whole bundle. From stage 1 on the first button is shown, and the others
    // stay as they are.
    if (gameManager->currentStage <= 0)
        SetActive(buttonsBundle, false);
    else if (!buttonsBundle.empty())
        buttonsBundle.front()->SetActive(true);
}

void UIManager::SetNameDifficultyLevel(std::string name, std::string difficulty) {
    levelNameText->SetText(std::move(name));
    dificultyText->SetText(std::move(difficulty));
    pouchHintText->SetText(PouchHint(false));
}

std::string UIManager::PouchHint(bool guardian) {
    return fmt::format("Spend before you win: a win leaves one full pouch of {} {}coins.",
                       UI::AmountText(PouchCapacity()), guardian ? "guardian " : "");
}

void UIManager::ShowChiPanel(SceneObject& newParent) { Lend(*rootChi, newParent); }

void UIManager::ShowOffers(SceneObject& newParent) { Lend(*rootOffers, newParent); }

void UIManager::UpgradeLevelChi() {
    const Persistence::SaveUnit purchase;
    // Payment comes first and a refusal ends the method, so the level rises only once the coins
    // are taken. The purchase unit is declared before it and lives until after the save at the
    // end.
    if (!CurrencyManager::Instance().SpendCurrency(CoinKey(), Core::TruncateToInt(gameManager->GetChiCost()), purchase))
        return;
    gameManager->SetChiLevel(gameManager->GetChiLevel() + 1);
    UpdateChiButtonLevelUpDisplay();
    gameManager->SaveCurrentBuddies();
}

// The rate shown is the reciprocal of the seconds that one point takes, so 0.8 seconds shows as
// 1.25/s. The duration must not be zero.
void UIManager::UpdateChiButtonLevelUpDisplay() {
    // Truncated just as in UpgradeLevelChi, so that label and charge agree: a cost of 12.9 shows
    // as 12 and takes 12.
    costChiText->SetText(UI::AmountText(Core::TruncateToInt(gameManager->GetChiCost())));
    // The points that the bar actually brings in a second, not the level's nominal rate, which is slower by design.
    chiPerSecText->SetText(fmt::format("{:.2f}/s", 1 / gameManager->GetChiRegenDuration()));
    for (const auto& image : modeCoinImages) image->SetSprite(Data::Config::Get().currencyConfig.GetSprite(CoinKey()));
    StatusDispayUpgradeChiButton();
}

void UIManager::StatusDispayUpgradeChiButton() {
    buttonUpgradeChi->interactable = gameManager->GetChiCost() <= static_cast<float>(Balance());
}

void UIManager::StatusButtonStart() {
    // The limit itself is enough: 5 Energy opens the button, and 4 closes it.
    buttonStart->interactable = CurrencyManager::Instance().GetBalance(InventoryKey::Energy) >= kEnergyToStart;
    Log::Info("StatusButtonStart: {}", buttonStart->interactable ? "True" : "False");
}

// Relies on FindLobby having found the header, and on the header having a counter for this coin.
SceneObject& UIManager::GetCoinPosUI(InventoryKey coinKey) const { return header->counters.at(coinKey).icon->Object(); }

Vec2 UIManager::GetPosCoinWorldSpaceSimple() const { return GameManager::GetWorldPoint(*coinPosUI); }

UI::ShopRewardPopUp& UIManager::GetShopRewardPopUp() const { return *shopRewardPopUp; }

}  // namespace Brindlecove::Gameplay
