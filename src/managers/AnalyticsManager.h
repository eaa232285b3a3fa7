#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/Analytics.h"

namespace Brindlecove::Managers {

/// A run as the events tell of it.
struct RunSummary {
    /// Counted from 0.
    int stageIndex = 0;
    /// The buddies in the first three formation slots.
    std::array<std::string, 3> slots{"None", "None", "None"};
    /// The levels of the hero's Rod, Gourd, Crown and Body.
    std::array<int, 4> equipmentLevels{};
};

/// Reports what the player does and what goes wrong, and asks the remote configuration whether this version may still
/// be played. Every event of the game is spelt here, once. Events are dropped until the services are ready.
class AnalyticsManager : public Core::PersistentSingleton<AnalyticsManager> {
public:
    using FetchCompletion = std::function<void(bool fetched)>;

    std::string iosStoreURL;
    std::string androidStoreURL;
    int initTimeoutMs = 3000;
    /// Seconds for which a fetched configuration is used again.
    float rcFetchTimeout = 3;
    /// Seconds for which a fetch waits for the services.
    float rcInitWaitTimeout = 3;
    std::string versionKey = "version_update";

    void OnCreated() override;
    void OnFirstFrame() override { hadFirstFrame = true; }

    static bool IsServicesInitialized();

    // Remote configuration and the forced update

    bool IsRemoteConfigFetched() const { return isRemoteConfigFetched; }
    bool NeedsAppUpdate() const { return needsAppUpdate; }
    /// Whether the start-up may go on: no fetch is running or about to run.
    bool FinishFetchRemoteConfig() const { return hadFirstFrame && !starting.IsRunning() && runningFetches == 0; }

    void FetchRemoteConfigAsync(FetchCompletion onComplete = {});
    std::optional<std::string> GetRemoteValue(const std::string& key) const;
    void HandleVersionCheck(const std::string& versionsJson);
    /// Compares dotted versions by number, as far as both go, passing over parts that are not numbers.
    static bool IsOutdated(std::string_view currentVersion, std::string_view remoteVersion);

    /// From now on this object is active exactly while an update is needed.
    void SetUpdatePopup(Ref<SceneObject> popup);
    void ShowUpdateDialog() { SetNeedsAppUpdate(true); }
    void HideUpdateDialog() { SetNeedsAppUpdate(false); }
    void OpenStorePage() const;

    // Events

    void LogStartTutorial(const std::string& tutorialPhase) const;
    void LogEndTutorial(const std::string& tutorialPhase) const;
    void LogGameStart(const RunSummary& run) const;
    void LogGameOver(const RunSummary& run) const;
    void LogFinishStage(const RunSummary& run) const;
    void LogEvoChoice(const std::string& evoName) const;
    void LogShopBuyItem(const std::string& itemName, int itemPrice) const;
    void LogItemUpgrade(const std::string& itemType, int itemLevel) const;
    void LogHeroesUpgrade(const std::string& heroId, int heroLevel) const;
    void LogGateSummon(const std::string& summonType) const;
    void LogRequestAd(const std::string& adType) const;
    void LogCompleteAd(const std::string& adType) const;

    void LogEvent(std::string_view name, const Platform::AnalyticsParameters& parms = {}) const {
        SafeLogEvent(name, parms);
    }
    void SafeLogEvent(std::string_view name, const Platform::AnalyticsParameters& parms = {}) const;
    void RecordError(const std::exception& ex) const;

private:
    Routine InitServices();
    void SetupServices();
    Routine Fetch(FetchCompletion onComplete);
    void FinishFetch(const Platform::Outcome& outcome, const FetchCompletion& onComplete);
    void SetNeedsAppUpdate(bool value);

    Ref<SceneObject> updatePopup;
    RoutineHandle starting;
    std::optional<Platform::Outcome> dependencyCheck;
    int runningFetches = 0;
    bool servicesReady = false;
    bool isRemoteConfigFetched = false;
    bool needsAppUpdate = false;
    bool hadFirstFrame = false;
};

}  // namespace Brindlecove::Managers
