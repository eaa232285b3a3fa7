/*
 * Takes the battle's interface from preparation into a run and keeps its displays up to date.
 * StartPlay fills the party list, binds the skill buttons and lowers the cards, then BeginRun
 * starts the game after a short delay. From then on a routine fills the chi bar and grants a point
 * each time it is full, and the skill buttons are enabled by comparing their cost with the chi at
 * hand. A boss run has its own row of cards and shows damage progress, and RaiseCards puts the
 * rows back.
 */
#include "core/Rounding.h"
#include "gameplay/hud/BuddyCard.h"
#include "gameplay/hud/ButtonSkillBuddies.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/GuardianManager.h"
#include "ui/common/LobbyText.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::Gameplay {
namespace {

constexpr float kStartDelay = 0.1f;

// Needs at least one card, and takes the first one's parent as the row of them all.
SceneObject& RowOf(const std::vector<Ref<BuddyCard>>& cards) { return *cards.front()->Object().Parent(); }

void Seat(SceneObject& row, SceneObject& holder) {
    // The slide begun by LowerCards may still be under way and would go on moving the row after it
    // has been seated.
    row.KillTweens();
    row.SetParent(holder);
    row.SetLocalPosition({});
}

void Bind(ButtonSkillBuddies& button, Players& unit) {
    button.SetPlayer(&unit);
    // Only the label is cut to a whole number: a cost of 12.7 reads 12, while CheckChiCostButton
    // still asks for 12.7.
    button.SetManaText(std::trunc(unit.CharacterData().chiSkillCost));
}

}  // namespace

void UIManager::StartPlay(bool boss) {
    // A second press during the start delay finds the phase at Starting and is ignored.
    if (phase != Phase::Preparing) return;
    phase = Phase::Starting;

    rootGroup->SetActive(true);
    // Has to come before the boss branch, because it hides the damage progress that the branch
    // shows.
    SetEnableTopPanel(true);
    if (boss) {
        topPanelContents.front()->SetActive(false);
        rootProgressDamage->SetActive(true);
        UpdateDamageProgress();
    }
    // The skill buttons are dealt out from the party list, so the list must be filled first.
    AddBuddiesToManager(boss);
    AddButtonSkill();
    UpdateCoinText();
    UpdateChiButtonLevelUpDisplay();
    // The whole way, measured before the hero sets off. SetDistanceProgress divides by it.
    totalDistance = glm::distance(gameManager->monkeyPlayer->Object().Position(), gameManager->finishPoint->Position());

    panelSkill->SetActive(true);
    preparePanel->SetActive(false);
    canvasMiddle->SetActive(false);
    LowerCards(boss);
    exitButtonRect->SetActive(gameManager->currentStage > 0);
    Tween::DelayedCall(*this, kStartDelay, [this, boss] { BeginRun(boss); });
}

// The game is started before the chi routine, whose loop ends at once if isStart is not set.
void UIManager::BeginRun(bool boss) {
    phase = Phase::Running;
    if (boss)
        gameManager->StartBoss();
    else
        gameManager->SetIsStart(true);
    navBarManager->SelectTab(MenuTab::Battle, boss);
    chiRefill = Start(RegenerateManaBar());
    LoadChest();
}

void UIManager::SetEnableTopPanel(bool enable) {
    SetActive(topPanelContents, enable);
    SetActive(panelStartContent, !enable);
    rootProgressDamage->SetActive(false);
}

void UIManager::AddBuddiesToManager(bool bossMode) {
    gameManager->ClearPlayerList();
    for (const auto& card : bossMode ? buddyCardsBoss : buddyCards)
        if (Players* buddy = card->GetCurrentBuddy()) gameManager->AddPlayer(*buddy);
}

void UIManager::LowerCards(bool boss) {
    SceneObject& row = RowOf(boss ? buddyCardsBoss : buddyCards);
    if (boss) {
        // Remembered before the row is moved, as its old parent cannot be read from it afterwards.
        bossCardsHome = row.Parent();
        RowOf(buddyCards).SetActive(false);
    }
    row.SetParent(*cardsInRun);
    Tween::MoveLocal(row, {}, 0.25f).InRealTime();
}

void UIManager::RaiseCards() {
    // The exchange empties bossCardsHome, so the boss row is moved back once after a boss run and
    // left alone after any other.
    if (bossCardsHome) Seat(RowOf(buddyCardsBoss), *std::exchange(bossCardsHome, {}));
    Seat(RowOf(buddyCards), *cardsBeforeRun);
    RowOf(buddyCards).SetActive(true);
}

void UIManager::UpdateCoinText() {
    const std::string coins = UI::AmountText(gameManager->GetCoin());
    if (gameManager->isStart) coinText->SetText(coins);
    coinRewardText->SetText(coins);
}

void UIManager::UpdateCoinDisplay() {
    if (!gameManager) return;
    if (gameManager->isStart) coinText->SetText(UI::AmountText(Balance()));
    UpdateChiButtonLevelUpDisplay();
}

void UIManager::UpdateManaText() {
    // Shown rounded down: 4.9 chi reads 4, so the text never promises a point that is not there
    // yet.
    chiText->SetText(std::to_string(Core::FloorToInt(gameManager->GetChiAmount())));
    CheckChiCostButton();
}

Routine UIManager::RegenerateManaBar() {
    while (gameManager->isStart) {
        chiBar->fill = 0;
        // The duration is read afresh for each point, so a change to it takes effect with the next
        // filling.
        co_await Tween::Field(*chiBar, chiBar->fill, 1, gameManager->GetChiRegenDuration()).With(Ease::Linear);
        // The game manager may have gone during the wait, and both the lines below and the loop's
        // condition use it.
        if (!gameManager) co_return;
        chiBar->fill = 0;
        gameManager->IncreaseChi(1);
        OnChiFilled();
    }
}

void UIManager::SetDistanceProgress() {
    if (!gameManager->finishPoint || totalDistance <= 0) return;
    const float left =
        glm::distance(gameManager->monkeyPlayer->Object().Position(), gameManager->finishPoint->Position());
    // With 200 to go at the start and 50 left, the bar stands at 0.75. A hero further away than at
    // the start gets 0, not a negative fill.
    progressBar->fill = 1 - std::min(left / totalDistance, 1.f);
}

void UIManager::UpdateDamageProgress() {
    const auto& guardians = Managers::GuardianManager::Instance();
    const int total = guardians.GetBossStat().health;
    const int progress = std::clamp(guardians.Data().damageProgress, 0, total);
    // Without the casts this would be a division of whole numbers, which stays at 0 until the
    // damage is complete.
    progressFill->fill = static_cast<float>(progress) / static_cast<float>(total);
    progressText->SetText(UI::AmountText(progress) + "/" + UI::AmountText(total));
}

void UIManager::AddButtonSkill() {
    DisableAllButtonSkill();
    Bind(*buttonMonkeySkill, gameManager->GetMonkeyPlayer());

    // Buddies of one kind share a button.
    std::vector<BuddyId> kinds;
    // The size of kinds is also the index of the next free button. For buddies of kinds A, B and
    // A, button 0 goes to the first A and button 1 to B, and the second A gets none.
    for (const auto& buddy : gameManager->GetPlayersList()) {
        if (kinds.size() == buttonBuddiesSkills.size()) break;
        if (std::ranges::count(kinds, buddy->GetBuddyId()) > 0) continue;
        ButtonSkillBuddies& button = *buttonBuddiesSkills[kinds.size()];
        kinds.push_back(buddy->GetBuddyId());
        button.Object().SetActive(true);
        button.SetIconSkill(buddy->CharacterData().skillIcon);
        Bind(button, *buddy);
    }
    CheckChiCostButton();
}

void UIManager::CheckChiCostButton() {
    const auto check = [this](ButtonSkillBuddies& button) {
        // Hidden buttons are passed over, which is why AddButtonSkill shows and binds them before
        // it calls this.
        if (!button.Object().IsActiveSelf() || !button.GetPlayer()) return;
        const Data::CharacterDataSO& character = button.GetPlayer()->CharacterData();
        button.SetButtonInteractable(character.chiSkillCost <= gameManager->GetChiAmount(), &character);
    };
    check(*buttonMonkeySkill);
    for (const auto& button : buttonBuddiesSkills) check(*button);
}

void UIManager::DisableAllButtonSkill() {
    for (const auto& button : buttonBuddiesSkills) button->Object().SetActive(false);
}

void UIManager::LoadChest() {
    CheckAllChest(*Managers::BuddyGameplayManager::Instance().GetEpisode(gameManager->currentStage));
}

void UIManager::CheckAllChest(const Data::Episode& episode) {
    // Sets every marker, so those left from an episode with more chests are hidden: a count of 2
    // shows markers 0 and 1.
    for (int i = 0; i < std::ssize(checkListChest); ++i) CheckListChest(i, i < episode.chestCount);
}

void UIManager::CheckListChest(int index, bool isEnable) {
    if (index >= 0 && index < std::ssize(checkListChest)) checkListChest[index]->SetActive(isEnable);
}

}  // namespace Brindlecove::Gameplay
