#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/GlobalEnum.h"
#include "engine/ui/Widgets.h"
#include "gameplay/hud/AllEvoProp.h"

namespace Brindlecove::Data {
struct BonusEvo;
struct BuddyAbility;
}  // namespace Brindlecove::Data
namespace Brindlecove::UI {
class EvolutionPanel;
class LobbyHeader;
class NavBarManager;
class ShopRewardPopUp;
}  // namespace Brindlecove::UI

namespace Brindlecove::Gameplay {

class BuddyCard;
class ButtonSkillBuddies;
class GameManager;
class Players;

/// All that the player sees and touches around a battle: the cards and the start button before it, the counters, bars
/// and skills during it, and the panels at its end. The run itself is the GameManager's; this shows it and drives it.
class UIManager : public Core::Singleton<UIManager> {
public:
    static constexpr const char* kUiSpeedUpLeftKey = "UI_SpeedUpLeftSec";
    static constexpr float kBaseFixedDeltaTime = 0.02f, kUiTimeScale = 2;
    /// What the offer of extra Chi gives.
    static constexpr float kAdChi = 20;

    Event<> OnChiFilled, OnFinishBoss;
    /// A guardian run is over and its tab shows again, for the guardian's screen to open its setup to a player who
    /// still holds a key.
    Event<> OnBackToGuardianScreen;

    /// Whose cards are meant: the guardian screen's or the stage's. Prices follow the GameManager's own mode.
    bool guardianMode = false;

    // Before a run
    Ref<SceneObject> preparePanel, canvasMiddle;
    std::vector<Ref<SceneObject>> panelStartContent;
    Ref<Label> levelNameText, dificultyText, pouchHintText, costChiText, chiPerSecText;
    Ref<Button> buttonStart, buttonUpgradeChi;
    /// What the guardian screen borrows, each with its home.
    Ref<SceneObject> rootChi, parentChi, rootOffers, parentOffers;
    std::vector<Ref<SceneObject>> buttonsBundle;
    std::vector<Ref<BuddyCard>> buddyCards, buddyCardsBoss;
    /// The cards slide from one to the other, to make room for the skills.
    Ref<SceneObject> cardsBeforeRun, cardsInRun;
    /// These show the coin of the mode.
    std::vector<Ref<Image>> modeCoinImages;

    // During a run
    Ref<SceneObject> rootGroup, panelSkill;
    /// The first is the distance bar, which a guardian run has no use for.
    std::vector<Ref<SceneObject>> topPanelContents;
    Ref<Label> coinText, chiText, progressText;
    Ref<Image> chiBar, progressBar, progressFill;
    Ref<SceneObject> rootProgressDamage, coinPosUI, exitButtonRect;
    std::vector<Ref<SceneObject>> checkListChest;
    Ref<ButtonSkillBuddies> buttonMonkeySkill;
    std::vector<Ref<ButtonSkillBuddies>> buttonBuddiesSkills;

    // After a run
    Ref<FadeGroup> gameOverPanel, winStagePanel, transitionPanel;
    Ref<Label> coinRewardText, coinPochText, coinBeforePouchText;
    /// Says what the win left behind, and what it gave.
    Ref<Label> winNoteText;

    // Ad offers
    Ref<SceneObject> buttonChiAds, buttonCoinAds;
    std::vector<Ref<SceneObject>> allAdsButton;
    Ref<Label> adsCoinRewardText;

    // Speed-up
    Ref<Label> speedUpTimerText, statusSpeedUpText;
    Ref<SceneObject> glowEffectSpeedUp, panelSpeedUpOffering;
    int uiDefaultSpeedUpSeconds = 600;

    // Evolutions
    AllEvoProp allEvoProp;
    Ref<SceneObject> rerollButton, evoButton;

    /// In the reward popup, and found there.
    Ref<SceneObject> chestRewardImageRect;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTeardown() override;

    bool IsInitialized() const { return initialized; }
    InventoryKey CoinKey() const;

    // Cards and preparation: UIManager.cpp

    const std::vector<Ref<BuddyCard>>& GetBuddiesCard() const { return guardianMode ? buddyCardsBoss : buddyCards; }
    /// -1 for a card of the other mode.
    int GetIndexBuddyCard(const BuddyCard& buddyCard) const;
    void SetBossCards(std::vector<Ref<BuddyCard>> cards) { buddyCardsBoss = std::move(cards); }
    void UpdateAllDisplayBuddyCard();
    /// Makes changes that would each refresh every card, and refreshes them once after the last, since nothing reads
    /// the cards in between: a skill that buffs the whole party would refresh them for each of its units.
    void RefreshCardsOnceAfter(const std::function<void()>& changes);
    void DisableAllBuddyCard();
    /// With their refunds.
    void RemoveAllBuddies();
    /// Empties the cards of both modes, and refunds and saves nothing.
    void ResetCards();
    void BackToBattle();
    void SetNameDifficultyLevel(std::string name, std::string difficulty);
    /// Told before a run, since a win leaves one pouch and no more.
    static std::string PouchHint(bool guardian);

    /// The Chi upgrade panel fills its new parent.
    void ShowChiPanel(SceneObject& newParent);
    /// The same for the evolution viewer's button and the offer of extra coins.
    void ShowOffers(SceneObject& newParent);
    void UpgradeLevelChi();
    void UpdateChiButtonLevelUpDisplay();
    void StatusDispayUpgradeChiButton();
    /// Closes the start button to a player who is short of Energy. Runs cost none, so no scene asks for this.
    void StatusButtonStart();

    SceneObject& GetButtonStartRect() const { return buttonStart->Object(); }
    /// The coin of the lobby's counter, and that of the run's.
    SceneObject& GetCoinPosUI(InventoryKey coinKey = InventoryKey::Coins) const;
    SceneObject& GetCoinPosUIGameplay() const { return *coinPosUI; }
    /// The point of the field that lies under the run's coin counter.
    Vec2 GetPosCoinWorldSpaceSimple() const;
    UI::ShopRewardPopUp& GetShopRewardPopUp() const;

    // The run: UIManagerRun.cpp

    void StartGame() { StartPlay(false); }
    void StartPlay(bool boss);
    /// False from the tap that starts a run until its end has been dealt with.
    bool IsPreparing() const { return phase == Phase::Preparing; }
    void SetEnableTopPanel(bool enable);
    void UpdateCoinText();
    void UpdateManaText();
    void UpdateDamageProgress();
    void AddButtonSkill();
    void CheckChiCostButton();
    void DisableAllButtonSkill();
    void CheckAllChest(const Data::Episode& episode);
    void CheckListChest(int index, bool isEnable);

    // The end of a run: UIManagerEnd.cpp

    void GameOverPanel();
    void WinStage();
    void ClaimWinStageReward();
    void RetryGame();
    void ExitGameplay();

    // Ad offers: UIManagerAds.cpp

    void TwiceCoin();
    void BonusCoinAds();
    void BonusChiAds();
    void TryAd(bool isRewarded);
    void RewardCoinAds(bool isRewarded);
    void RewardChiAds(bool isRewarded);
    void SetDisplayAdsCoinReward();
    void DisableButtonAds(MenuTab menuTab);
    void EnableAllAdsButton();
    void DisableAllAdsButton();

    // Speed-up and freezing: UIManagerSpeedUp.cpp

    void ToggleSpeedUp();
    /// Grants time, and runs on it. 0 stands for the default amount.
    void StartLocalSpeedUp(int seconds);
    void ResumeLocalSpeedUp();
    void PauseLocalSpeedUp() { StopLocalSpeedUp(); }
    void StopLocalSpeedUp();
    void SaveLocalSpeedUp() const;
    void ApplyLocalTimeScale(float scale);
    void StartLocalDecrementRoutine();
    /// The countdown keeps the label up to date in between.
    void StartSpeedUpTimerDisplay() { UpdateSpeedUpTimerTextLocal(); }
    void StopSpeedUpTimerDisplay() { speedUpTimerText->SetText(""); }
    void UpdateSpeedUpTimerTextLocal();
    /// Leaves the glow on only while the game is sped up.
    void DisableGlowEffectButtonSpeedUp(SceneObject& glowEffect) const;
    int GetLocalTimerLeft() const { return std::max(uiSpeedUpLeftSeconds, 0); }
    bool IsLocalSpeedUpActive() const;
    /// The two answers to the offer of more time.
    void WatchSpeedUpAd();
    void CloseSpeedUpOffering();
    void TimeStop();
    void TimeResume();

    // The evolution choice: UIManagerEvolution.cpp

    void OpenBonusAbiltyEvo(Players& pl, SceneObject* newParent);
    const Data::BonusEvo* GetAbilityEvo(const Data::EvoChoice& evo) const;
    const Data::BuddyAbility* GetBuddyEvo(const Data::EvoChoice& evo) const;
    void RerollBonusEvo();
    void OnRerollEvoComplete(bool complete);
    void Option1BonusEvo();
    void Option2BonusEvo();
    void SetupEvoButton();
    /// Offers the choice again to a buddy that paid for an evolution it does not hold: the game was closed, or the run
    /// ended, while its choice was open.
    void OfferOwedEvolution();
    void OpenEvoPanel();

private:
    void ReleaseCardRefresh();

    /// Each button that starts or ends a run works in one phase and leaves it, so a second tap finds nothing to do.
    enum class Phase { Preparing, Starting, Running, Lost, Won, Returning };

    void HandleTabSelected(MenuTab tab);
    void ResetAfterChangeNavBar(MenuTab menuTab);
    void SetStatMonkey(MenuTab menuTab);
    void ShowBundleButtons();
    void FindLobby();
    int Balance() const;
    /// What one full pouch holds, with which every stage and every guardian fight is begun.
    static int PouchCapacity();
    std::string WinNote(int leftBehind) const;
    static void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active);

    void BeginRun(bool boss);
    void AddBuddiesToManager(bool bossMode);
    void LowerCards(bool boss);
    void RaiseCards();
    void UpdateCoinDisplay();
    Routine RegenerateManaBar();
    void SetDistanceProgress();
    void LoadChest();

    Routine ReturnAfterWin();
    Routine Retry();
    Routine Exit();
    Tween CloseCurtain();
    void OpenCurtain(float delay);
    void ShowPreparation();
    void ResetGame();
    void BackToGuardianScreen();
    void BankRunCoins();
    void OfferAd(const std::string& adType, void (UIManager::*completion)(bool));
    bool& PendingCoinOffer(bool guardian) { return guardian ? showCoinAdsGuardian : showCoinAdsGameplay; }

    void InitializeSpeedUp();
    Routine LocalDecrementRoutine();

    /// Shows a pair: the one kept in the buddy's saved entry, when `keepSaved` and it may still be offered, or else a
    /// new roll.
    void OfferEvolutions(bool keepSaved);
    void TakeEvolution(const std::optional<Data::EvoChoice>& offer);
    void CloseEvolutionChoice();
    Routine LoadEvoPanel();

    Ref<GameManager> gameManager;
    Ref<UI::NavBarManager> navBarManager;
    Ref<UI::LobbyHeader> header;
    Ref<UI::ShopRewardPopUp> shopRewardPopUp;
    bool initialized = false;
    Phase phase = Phase::Preparing;
    int cardRefreshesHeld = 0;
    bool cardRefreshWanted = false;

    float totalDistance = 0;
    RoutineHandle chiRefill;
    /// Where the guardian's cards go back to after its run.
    Ref<SceneObject> bossCardsHome;

    bool isWatchRewardedAds = false, showCoinAdsGameplay = false, showCoinAdsGuardian = false;

    int uiSpeedUpLeftSeconds = 0;
    /// The part of a second at double speed that the budget has not paid for yet.
    float speedUpCarrySeconds = 0;
    RoutineHandle uiSpeedUpRoutine;
    /// The time scale to which a freeze returns.
    float currentSpeed = 1;

    Ref<Players> currentPlayerGetEvoBonus;
    Ref<SceneObject> lastAbilityParent;
    Ref<UI::EvolutionPanel> evolutionPanel;
};

}  // namespace Brindlecove::Gameplay
