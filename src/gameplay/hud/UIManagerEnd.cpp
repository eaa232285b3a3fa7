/*
 * Takes a run from its end back to the preparation screen. GameOverPanel and WinStage set the
 * phase and reveal their panels; a win then goes on through ClaimWinStageReward, a loss through
 * RetryGame or ExitGameplay, and each of these starts a routine. The routines cover the screen
 * with the curtain or the map, restore the preparation view and then reset the game. The phase
 * they check and set is what keeps two of them from starting for the same run.
 */
#include "core/Rounding.h"
#include "data/Config.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "managers/AdManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GuardianManager.h"
#include "managers/HeroManager.h"
#include "managers/StatHandler.h"
#include "ui/common/LobbyText.h"
#include "ui/common/TutorialProgress.h"
#include "ui/footer/NavBarManager.h"
#include "ui/map/StageManager.h"

namespace Brindlecove::Gameplay {
namespace {

using Managers::CurrencyManager;
using Managers::GuardianManager;

constexpr float kFadeSeconds = 0.5f;
constexpr int kFirstStageWithInterstitials = 2;

/// Its buttons wait for the end of the fade, so that a finger still busy with the fight does not answer for the player.
void Reveal(FadeGroup& panel) {
    // A fade still running from before would go on changing alpha after it is set to 0.
    panel.KillTweens();
    panel.alpha = 0;
    panel.interactable = false;
    panel.Object().SetActive(true);
    Tween::Fade(panel, 1, kFadeSeconds).OnComplete([&panel] { panel.interactable = true; });
}

}  // namespace

void UIManager::GameOverPanel() {
    phase = Phase::Lost;
    StopLocalSpeedUp();
    Reveal(*gameOverPanel);
}

void UIManager::WinStage() {
    phase = Phase::Won;
    StopLocalSpeedUp();

    const int gathered = Core::SaturatingAdd(Balance(), gameManager->GetCoin());
    coinBeforePouchText->SetText(UI::AmountText(gathered));
    coinText->SetText(UI::AmountText(gathered));

    // Every stage is begun with one full pouch, however rich or poor the last one left the player.
    const int capacity = PouchCapacity();
    {
        const Persistence::SaveUnit refill;
        // Emptying the balance first gives the same result for rich and poor: with a pouch of 200,
        // balances of 340 and 20 both end at 200. The run's own coins are counted in gathered,
        // which had to be read before this, but they are not banked.
        CurrencyManager::Instance().SpendCurrency(CoinKey(), Balance(), refill);
        CurrencyManager::Instance().AddCurrency(CoinKey(), capacity);
    }
    coinPochText->SetText(UI::AmountText(capacity));
    // With a pouch of 200, 400 gathered leaves 200 and the rich note, while 150 gives -50 and the
    // poor one.
    winNoteText->SetText(WinNote(Core::SaturatingAdd(gathered, -capacity)));

    if (gameManager->bossMode) {
        OnFinishBoss();
        // Read after OnFinishBoss, so that anything its listeners change is counted. A count of 3
        // asks for the reward at index 2.
        const int justBeaten = GuardianManager::Instance().Data().beatenCount - 1;
        gameManager->RetrieveBossReward(GuardianManager::GetBossReward(justBeaten));
    }
    Reveal(*winStagePanel);
}

std::string UIManager::WinNote(int leftBehind) const {
    struct Note {
        std::string_view rich, poor;
    };
    static constexpr Note kStage{"{} coins stay behind: you travel on with one full pouch.",
                                 "You travel on with one full pouch, filled up for you."};
    static constexpr Note kGuardian{
        "{} guardian coins stay behind: your next guardian fight begins with one full pouch.",
        "Your next guardian fight begins with one full pouch, filled up for you."};
    const Note& note = gameManager->bossMode ? kGuardian : kStage;
    // The note is picked at run time, so fmt cannot check it while compiling: a rich note may hold
    // no more than the one placeholder filled here.
    const std::string told =
        leftBehind > 0 ? fmt::format(fmt::runtime(note.rich), UI::AmountText(leftBehind)) : std::string(note.poor);
    return told + " Raise it on the Hero tab to carry more!";
}

int UIManager::PouchCapacity() {
    return Managers::StatHandler::GetPouchCapacity(Managers::HeroManager::Instance().Data().PouchLevel,
                                                   Data::Config::Get().pouchStats);
}

void UIManager::ClaimWinStageReward() {
    if (phase != Phase::Won) return;
    phase = Phase::Returning;
    Start(ReturnAfterWin());
}

void UIManager::RetryGame() {
    if (phase != Phase::Lost) return;
    phase = Phase::Returning;
    gameManager->CalculateCoinRewardAd();
    Start(Retry());
}

void UIManager::ExitGameplay() {
    if (phase != Phase::Running && phase != Phase::Lost) return;
    phase = Phase::Returning;
    gameManager->SetIsStart(false);
    // Exit does not call BankRunCoins, so leaving a run this way gives up its coins.
    Start(Exit());
}

Routine UIManager::ReturnAfterWin() {
    const bool boss = gameManager->bossMode;
    const Ref map = World::Get().Find<UI::StageManager>(Among::All);
    PendingCoinOffer(boss) = false;
    if (boss) {
        co_await CloseCurtain();
    } else {
        // A stage win covers the change with the map in place of the curtain, and the two pauses
        // keep it up for 2.75 seconds in all.
        map->SetStatusIcon();
        map->ShowMap();
        co_await Seconds(1.5f);
    }

    ShowPreparation();
    buttonChiAds->SetActive(false);
    buttonCoinAds->SetActive(false);
    co_await Seconds(1.25f);

    if (!boss) {
        map->HideMap();
        gameManager->CheckNewHeroUnlock();
    }
    ResetGame();
    if (boss) {
        // HandleTabSelected ignores tabs until the phase is Preparing, which ResetGame has just
        // restored.
        navBarManager->SelectTab(MenuTab::Boss, true);
        OpenCurtain(0);
    }
}

Routine UIManager::Retry() {
    co_await CloseCurtain();
    const bool boss = gameManager->bossMode;
    const int stage = gameManager->currentStage;

    const UI::TutorialProgress* tutorial = gameManager->GetTutorial();
    if (tutorial && tutorial->currentPhaseType >= TutorialPhaseType::GetGate) EnableAllAdsButton();
    ShowPreparation();
    BankRunCoins();
    OpenCurtain(1);
    // SetDisplayAdsCoinReward reads this flag when the next run starts. A lost guardian run gets
    // the offer at any stage, a lost stage run from stage 1 on.
    if (boss || stage > 0) PendingCoinOffer(boss) = true;
    if (stage > 0) buttonChiAds->SetActive(true);
    ResetGame();

    if (!isWatchRewardedAds && stage >= kFirstStageWithInterstitials)
        Managers::AdManager::Instance().ShowInterstitial();
    if (boss) BackToGuardianScreen();
}

Routine UIManager::Exit() {
    co_await CloseCurtain();
    StopLocalSpeedUp();
    ShowPreparation();
    OpenCurtain(1);
    ResetGame();
    buttonChiAds->SetActive(false);
    if (gameManager->bossMode) BackToGuardianScreen();
}

Tween UIManager::CloseCurtain() {
    transitionPanel->KillTweens();
    transitionPanel->Object().SetActive(true);
    // Real time keeps the fade at half a second even when the game is frozen or sped up.
    return Tween::Fade(*transitionPanel, 1, kFadeSeconds).InRealTime();
}

void UIManager::OpenCurtain(float delay) {
    // Retry and Exit do not wait again after they call this with a delay of 1, so their reset is
    // done while the curtain is still closed.
    Tween::Fade(*transitionPanel, 0, kFadeSeconds).After(delay).OnComplete([this] {
        transitionPanel->Object().SetActive(false);
    });
}

void UIManager::ShowPreparation() {
    // A point of Chi that is still filling belongs to the run that is over.
    chiRefill.Stop();
    // A tween left running would fill the bar again after it is set to 0.
    chiBar->KillTweens();
    chiBar->fill = progressBar->fill = 0;
    chiText->SetText("0");

    SetActive({gameOverPanel->Object(), winStagePanel->Object(), panelSkill}, false);
    SetActive({canvasMiddle, preparePanel}, true);
    SetEnableTopPanel(false);
    ResetCards();
    RaiseCards();
}

void UIManager::ResetGame() {
    // Set before the manager resets, so that whatever the reset triggers already finds IsPreparing
    // true. The displays come after it, to read the new state.
    phase = Phase::Preparing;
    gameManager->ResetGame();
    UpdateChiButtonLevelUpDisplay();
    ShowBundleButtons();
    SetupEvoButton();
}

void UIManager::BankRunCoins() {
    // Adds the coins without clearing the run's count, so a second call pays them again, as TryAd
    // needs.
    CurrencyManager::Instance().AddCurrency(CoinKey(), gameManager->GetCoin());
    gameManager->SetGetCoinAnim(true);
}

void UIManager::BackToGuardianScreen() {
    navBarManager->SelectTab(MenuTab::Boss, true);
    OnBackToGuardianScreen();
}

}  // namespace Brindlecove::Gameplay
