// The course of a run: its set-up, its start, its camps, its end, and the way back.

#include "gameplay/run/GameManager.h"

#include "data/AudioAssets.h"
#include "data/Config.h"
#include "gameplay/enemies/Guardian.h"
#include "gameplay/hud/UIManager.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "gameplay/run/Ground.h"
#include "gameplay/run/PropsLevelEnvironment.h"
#include "gameplay/run/SlotBuddy.h"
#include "gameplay/units/Players.h"
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "managers/AudioManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/GuardianManager.h"
#include "managers/HeroManager.h"
#include "systems/ObjectPooler.h"
#include "ui/common/TutorialProgress.h"
#include "ui/footer/NavButtonAnimation.h"

namespace Brindlecove::Gameplay {

using namespace Managers;

namespace {

int LastStage() { return static_cast<int>(Data::Config::Get().stages.size()) - 1; }

// Reads the live stage and party, so it has to be called before either is changed or cleared.
RunSummary Summarize(const GameManager& game) {
    RunSummary run{.stageIndex = game.currentStage};
    for (int i = 0; i < std::ssize(run.slots); ++i) run.slots[i] = game.GetBuddyNameSafe(i);
    for (SlotType slot : kEnumValues<SlotType>)
        run.equipmentLevels[EnumIndex(slot)] = HeroManager::Instance().Data().Slot(slot).Level;
    return run;
}

}  // namespace

void GameManager::OnCreated() {
    Singleton::OnCreated();
    objectPooler = Systems::ObjectPooler::Instance();
}

void GameManager::OnEnabled() { OnPlayerDeath.Listen(*this, &GameManager::CheckRevive); }

void GameManager::OnFirstFrame() {
    for (int i = 0; i < std::ssize(enemyBaseCamps); ++i) enemyBaseCamps[i]->SetIndexCamp(i);
    // The full list is kept apart because `StartBoss` empties the working one; `ResetGame` copies
    // it back.
    allEnemyBaseCamps = enemyBaseCamps;
    Ground::LayFirst();
    Start(SetUpWhenReady());
    SetSpawnPositionRightOfCamera();
}

Routine GameManager::SetUpWhenReady() {
    // `SetupManager` reads the saved record and writes to the interface, so both have to be ready
    // before it runs.
    co_await Until([] { return BuddyGameplayManager::Instance().IsInitialized(); });
    co_await Until([] { return UIManager::HasInstance() && UIManager::Instance().IsInitialized(); });
    co_await Until([this] { return GetTutorial() != nullptr; });
    SetupManager(bossMode);
    PlaceCoinTarget();
    isSetUp = true;
}

UI::TutorialProgress* GameManager::GetTutorial() {
    // The search is repeated on each call until it succeeds, so callers must expect null before
    // then.
    if (!tutorialManager) tutorialManager = World::Get().Find<UI::TutorialProgress>();
    return tutorialManager.Get();
}

void GameManager::SetupManager(bool newBossMode) {
    bossMode = newBossMode;
    RetrieveBuddiesData();
    PlaceHeroAtStart();
    SpawnBuddiesPrev();

    const Data::BuddyGameplayData& record = BuddyGameplayManager::Instance().Data();
    // A saved stage outside the table is brought back into it: with five stages, a saved 7 becomes
    // 4.
    currentStage = std::clamp(record.CurrentStage, 0, LastStage());
    chiLevel = static_cast<float>(bossMode ? record.LevelChiGuardian : record.LevelChiUpgrade);
    UIManager::Instance().UpdateChiButtonLevelUpDisplay();
    SetEnvironment();
}

void GameManager::PlaceHeroAtStart() {
    SceneObject& hero = monkeyPlayer->Object();
    hero.SetLocalPosition({0, hero.LocalPosition().y});
}

void GameManager::SetEnvironment() {
    const Data::StageData& stage = *GetStageData(currentStage);
    propsLevelEnvironment->Dress(stage);
    UIManager::Instance().SetNameDifficultyLevel(stage.stageName,
                                                 fmt::format("Dificulty: {:.7g}", currentStage * 0.1f + 1));
}

void GameManager::SetIsStart(bool setStart) {
    // Only a repeated start is dropped. Passing false goes on even when no run is on, and renews
    // the revives and the coin target.
    if (setStart && isStart) return;
    isStart = setStart;
    AllowRevives();
    PlaceCoinTarget();
    if (!isStart) return;

    if (!bossMode) isFirstPlay = false;
    SetSpawnPositionRightOfCamera();
    // `isStart` is already true here, which the footer's listener from `TakeFooter` reads.
    OnGameStart();
    if (currentStage > 0) AdManager::Instance().ShowGameplayBannerAds();
    AnalyticsManager::Instance().LogGameStart(Summarize(*this));
}

void GameManager::StartBoss() {
    if (!IsLive()) return Log::Info("StartGame can only be called during gameplay.");
    if (isStart) return;
    OnStartPlayBoss();
    // Set before `SetIsStart`, which leaves `isFirstPlay` alone in this mode.
    bossMode = true;
    DisableAllEnemyBaseCamps();
    enemyBaseCamps.clear();

    // A beaten guardian lies where it fell, but only until the next one comes.
    for (const Ref<Guardian>& beaten : Object().Scene().GetAllBelow<Guardian>(Among::All)) beaten->DestroyMe();

    const GuardianManager& guardians = GuardianManager::Instance();
    SceneObject& boss = Object().Scene().Instantiate(guardianTemplate(guardians.GetCurrentGuardian()), false);
    // Placed while still inactive, so that it does not come to life at another spot first.
    boss.SetPosition(bossSpawn->Position());
    boss.SetActive(true);

    Guardian& guardian = *boss.Get<Guardian>();
    guardian.SetBossStat(guardians.GetBossStat(), guardians.Data().damageProgress);
    AddEnemy(guardian);
    // A guardian's death ends the run directly, without passing through `SetNextEnemyCamp`.
    guardian.GetHitableObject().OnDeath.Subscribe(*this, &GameManager::FinishStage);
    finishPoint = boss;
    SetIsStart(true);
}

void GameManager::SetNextEnemyCamp() {
    DisableAllEnemyBaseCamps();
    // With five camps, indices 1 to 4 each wake the next camp; reaching 5 means that the last one
    // has fallen.
    if (++indexEnemyCamp < std::ssize(enemyBaseCamps)) return EnableEnemyBaseCamp(indexEnemyCamp);

    indexEnemyCamp = 0;
    // A last camp that falls after the run is over wins nothing.
    if (!isStart) return;
    // The stage is finished before it is advanced, because the summary and `CompleteEpisode` take
    // the beaten stage from `currentStage`.
    FinishStage();
    if (!bossMode) AdvanceStage();
}

void GameManager::AdvanceStage() {
    // Winning the last stage leaves the player on it.
    currentStage = std::min(currentStage + 1, LastStage());
    isFirstPlay = true;
    isUnlockNewHero = true;
    UIManager::Instance().DisableAllAdsButton();

    // The win has already been paid for, so it must outlast a quit on its panel.
    BuddyGameplayManager& runState = BuddyGameplayManager::Instance();
    runState.Data().CurrentStage = currentStage;
    runState.Save();
}

void GameManager::FinishStage() {
    // Makes a second win, or a win after a loss, do nothing.
    if (!isStart) return;
    SetChiLevel(0);
    AudioManager::Instance().PlaySFX(Data::Sfx("win"));
    // Taken now, before the formation's entries are cleared below, and logged at the very end.
    const RunSummary run = Summarize(*this);
    SetIsStart(false);

    // The buddies stay in sight until the reset, but no later save may bring them back.
    for (const Ref<SlotBuddy>& slot : slotBuddies) slot->SetContentSlot(nullptr);
    // The entries in memory and the saved ones are emptied together, so that neither can restore
    // the other.
    buddiesCurrentData.clear();
    BuddyGameplayManager::Instance().SaveBuddies({}, bossMode);
    if (bossMode)
        GuardianManager::Instance().DefeatGuardian();
    else
        BuddyGameplayManager::Instance().CompleteEpisode(currentStage);

    // Listeners find the run already over and the saved formation already emptied.
    OnFinishStage();
    AnalyticsManager::Instance().LogFinishStage(run);
}

void GameManager::GameOver() {
    if (!isStart) return;
    // Unlike a win, a loss does not clear the formation's entries or advance the stage here, so
    // the next set-up can use them again.
    SetIsStart(false);
    OnGameOver();
    AudioManager::Instance().PlaySFX(Data::Sfx("lose"));
    AnalyticsManager::Instance().LogGameOver(Summarize(*this));
}

void GameManager::ResetGame() {
    // Comes first: a guardian's run left the list empty, and both `back()` and `ResetNextCamp`
    // need its camps.
    enemyBaseCamps = allEnemyBaseCamps;
    finishPoint = enemyBaseCamps.back()->Object();
    KillAllEnemies();
    ResetNextCamp();

    coin = 0;
    chiAmount = 0;
    PlaceHeroAtStart();
    // The hero may have fallen in the last run, so he is woken before his stats are set anew.
    monkeyPlayer->Object().SetActive(true);
    SetStatMonkey();

    SetEnvironment();
    SpawnBuddiesPrev();
    if (navButtonAnimation) navButtonAnimation->MoveUp(0);
    BuddyGameplayManager::Instance().Save();
}

void GameManager::ResetNextCamp() {
    DisableAllEnemyBaseCamps();
    // Goes back to the first camp, whichever one the last run had reached.
    indexEnemyCamp = 0;
    EnableEnemyBaseCamp(0);
}

void GameManager::SetIsFirstSpawnPoinDestroyed() {
    UI::TutorialProgress* tutorial = GetTutorial();
    // Saves the flag just once; later calls, and calls before the tutorial is found, change
    // nothing.
    if (!tutorial || tutorial->isDestroySpawnPointFirstTime) return;
    tutorial->isDestroySpawnPointFirstTime = true;
    tutorial->SavePhaseType();
}

void GameManager::TakeFooter(UI::NavButtonAnimation& footer) {
    navButtonAnimation = &footer;
    OnGameStart.Listen(footer, [this, &footer] { footer.CheckIsPlay(isStart); });
}

Routine GameManager::WaitUntilBoolTrue(std::function<bool()> condition, std::function<void()> onComplete) {
    // Both functions are taken by value, so they live in the routine while it waits, even after
    // the caller has returned. `condition` must not be empty, whereas `onComplete` may be.
    co_await Until([&] { return condition(); });
    if (onComplete) onComplete();
}

}  // namespace Brindlecove::Gameplay
