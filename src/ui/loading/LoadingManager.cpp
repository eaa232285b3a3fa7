/*
 * Runs start-up as one long routine beside an endless animation. The managers are woken and then
 * initialized one by one, the cloud profile is fetched, and then the screen scenes are awaited;
 * each stage begins when the one before it has finished. All steps report to one bar, whose fill
 * is also where the next step starts from. The sequence ends by unloading its own scene, unless
 * the app needs an update.
 */
#include "ui/loading/LoadingManager.h"

#include "core/Logger.h"
#include "managers/AnalyticsManager.h"
#include "managers/AudioManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GeneralManager.h"
#include "managers/GuardianManager.h"
#include "managers/HeroManager.h"
#include "managers/SceneLoadManager.h"
#include "managers/ShopManager.h"
#include "managers/SoundManager.h"
#include "persistence/CloudSaveSystem.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::UI {
namespace {

using namespace Managers;
using namespace Persistence;

constexpr std::array kLoadingMessages{"Grooming Heavenly Staff…",       "Summoning Rabbit Ally…",
                                      "Sharpening Rooster’s Beak…",     "Recruiting Cat Warrior…",
                                      "Preparing Monkey King’s Cloud…", "Scouting for Zombie Hordes…",
                                      "Blessing the Jade Emperor…",     "Collecting Fu Lions…",
                                      "Feeding Dragonfish Rations…",    "Sealing the Ox Portal…"};

// The order counts: a notice badge waits for UI-Map and then looks up the tutorial and the shop's
// button, so those scenes have to come before it.
constexpr std::array kScreenScenes{"Gameplay",   "UI-Main-Footer", "UI-Shop",     "UI-Hero", "UI-Gameplay",
                                   "UI-Buddies", "UI-Guardian",    "UI-Tutorial", "UI-Map",  "UI-New-Hero"};

/// How long the bar takes over a step, and how long it then rests.
constexpr float kStepSeconds = 0.2f;
constexpr float kPatrolReach = 1400;

}  // namespace

void LoadingManager::OnFirstFrame() {
    Start(Patrol());
    Start(WaitForManagersAndData());
}

Routine LoadingManager::WaitForManagersAndData() {
    co_await UpdateLoadingUI(0.1f);
    TryGetManagers();
    co_await UpdateLoadingUI(0.2f);
    co_await UpdateLoadingUI(0.3f);

    co_await InitializeDomain<CurrencyManager>(0.3f);
    co_await InitializeDomain<ShopManager>(0.32f);
    co_await InitializeDomain<BuddyManager>(0.32f);
    co_await InitializeDomain<GuardianManager>(0.32f);
    co_await InitializeDomain<BuddyGameplayManager>(0.36f);
    co_await InitializeDomain<HeroManager>(0.38f);
    co_await InitializeDomain<GeneralManager>(std::nullopt);
    Core::Logger::Log("All data domains initialized.");

    CloudSaveSystem::Instance().Initialize();
    // Failure ends this wait as well as success, so start-up goes on either way, and `LoadData` is
    // called in both cases.
    co_await Until([] {
        const CloudServiceStatus status = CloudSaveSystem::Instance().Status();
        return status == CloudServiceStatus::Success || status == CloudServiceStatus::Failed;
    });
    // A cloud copy that replaces this device's profile has to be in place before the screens are built on it. Every
    // request has a time limit, so this wait has one too.
    const RoutineHandle cloudCopy = CloudSaveSystem::Instance().LoadData();
    co_await Until([&] { return !cloudCopy.IsRunning(); });

    co_await LoadAllScenesAndUnloadLoading();
    Log::Info("Loading complete!");
}

// A lookup creates what is missing, so none of these can fail.
void LoadingManager::TryGetManagers() {
    AudioManager::Instance();
    GeneralManager::Instance();
    CurrencyManager::Instance();
    BuddyManager::Instance();
    HeroManager::Instance();
    SaveLoadSystem::Instance();
    SoundManager::Instance();
    SceneLoadManager::Instance();
}

// Polls until the manager reports itself ready, so the next domain starts only after this one.
// Without a `barAfter` the bar stays where it is.
template <class Manager>
Routine LoadingManager::InitializeDomain(std::optional<float> barAfter) {
    Manager::Instance().Initialize();
    co_await Until([] { return Manager::Instance().IsInitialized(); });
    if (barAfter) co_await UpdateLoadingUI(*barAfter);
}

Routine LoadingManager::LoadAllScenesAndUnloadLoading() {
    for (std::size_t i = 0; i < kScreenScenes.size(); ++i) {
        // The bar moves before the scene is awaited. With ten scenes the first step shows 0.4 +
        // 0.5 × 1/10 = 45%, and the last 90%.
        co_await UpdateLoadingUI(glm::mix(0.4f, 0.9f, (i + 1.f) / kScreenScenes.size()));
        co_await SceneLoadManager::Instance().Loaded(kScreenScenes[i]);
    }
    if (auto* bar = World::Get().Find<NavBarManager>()) bar->SelectTab(MenuTab::Battle, false);
    co_await UpdateLoadingUI(1);

    co_await Until([] { return AnalyticsManager::Instance().FinishFetchRemoteConfig(); });
    // Returning here leaves the loading scene up and the music unstarted, so the player stays
    // behind it.
    if (AnalyticsManager::Instance().NeedsAppUpdate()) co_return;

    AudioManager::Instance().PlayBGM("MainMenu01", 1);
    // The scene takes this routine with it, so there is nothing here to wait for.
    SceneLoadManager::Instance().UnloadScene(Object().Scene().name);
}

// Glides from wherever the bar stands, then rests, 0.2 seconds each. A full start-up makes 20 such
// calls, so they alone take about 8 seconds unless `skipLoading` is set.
Routine LoadingManager::UpdateLoadingUI(float targetPercent) {
    flavorText->SetText(Random::Pick(kLoadingMessages));
    const float start = loadingBar->fill;
    // The flag is read on each frame, so setting it midway ends the glide, and the call after the
    // loop puts the bar exactly on its target.
    for (float elapsed = 0; !skipLoading && elapsed < kStepSeconds;) {
        elapsed += Time().delta;
        ShowProgress(glm::mix(start, targetPercent, std::min(elapsed / kStepSeconds, 1.f)));
        co_await NextFrame();
    }
    ShowProgress(targetPercent);
    if (!skipLoading) co_await Seconds(kStepSeconds);
}

void LoadingManager::ShowProgress(float fraction) {
    loadingBar->fill = fraction;
    percentText->SetText(fmt::format("{:.0f}%", fraction * 100));
}

Routine LoadingManager::Patrol() {
    monkeyAnimator->Play("Idle");
    monkeyAnimator->SetBool("isWalk", true);
    monkeyRawImage->SetLocalPosition({-kPatrolReach, -20});
    // Each turn flips both the picture and the next goal. The loop has no exit of its own.
    for (float facing = 1;; facing = -facing) {
        monkeyRawImage->SetScale({facing, 1});
        co_await MoveToX(facing * kPatrolReach);
    }
}

Routine LoadingManager::MoveToX(float x) {
    // The speed is drawn anew for each crossing. A full one of 2800 units takes between 2800 / 600
    // ≈ 4.7 and 2800 / 200 = 14 seconds.
    const float seconds = std::abs(x - monkeyRawImage->LocalPosition().x) / Random::Range(200, 600);
    co_await Tween::MoveLocalX(*monkeyRawImage, x, seconds).With(Ease::Linear);
}

}  // namespace Brindlecove::UI
