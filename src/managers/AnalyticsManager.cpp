/*
 * Starts the analytics services, fetches the remote configuration and decides from its version
 * list whether the player must update. OnCreated starts InitServices, which waits for the
 * dependency check up to a deadline and, on success, sets servicesReady and begins the first
 * fetch. A fetch reports through FinishFetch, which tells the caller and, on success, passes the
 * version list to HandleVersionCheck. The Log methods name their parameters and hand them to
 * SafeLogEvent, which drops them while servicesReady is false.
 */
#include "managers/AnalyticsManager.h"

#include <charconv>
#include <sstream>

#include "core/Logger.h"
#include "core/WhileAlive.h"
#include "data/Lookup.h"
#include "platform/Json.h"
#include "platform/Services.h"

namespace Brindlecove::Managers {

using Core::Logger;
using Core::WhileAlive;
using Platform::AnalyticsParameters;
using Platform::Outcome;
using Platform::Services;

namespace {

/// In the version list, every platform but the iPhone goes by this name.
constexpr std::string_view kPlatform = "android";
constexpr float kReadyPollSeconds = 0.1f;

// Keeps a place for each part that is not a plain number, so that later parts stay aligned:
// "1.beta.3" gives 1, nothing, 3. An empty string gives no parts at all.
std::vector<std::optional<int>> VersionParts(std::string_view version) {
    std::vector<std::optional<int>> parts;
    std::istringstream text{std::string(version)};
    for (std::string part; std::getline(text, part, '.');) {
        int number = 0;
        const char* last = part.data() + part.size();
        const auto [end, error] = std::from_chars(part.data(), last, number);
        // from_chars stops at the first character that is no digit, so without the check of the
        // end "3b" would pass as 3. A number too large for an int counts as no number.
        parts.push_back(error == std::errc() && end == last ? std::optional(number) : std::nullopt);
    }
    return parts;
}

/// The latest version that has been published for one platform.
struct VersionInfo {
    std::string platform;
    std::string buildName;
};

struct VersionInfoList {
    std::vector<VersionInfo> versions;
};

/// Whatever is not as it should be reads as empty, and so demands no update.
VersionInfoList ReadVersions(const std::string& versionsJson) {
    const auto text = [](const nlohmann::json& entry, const char* field) -> std::string {
        const auto found = entry.find(field);
        return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
    };
    VersionInfoList list;
    // Operator [] yields null when "versions" is absent, and null is no array, so a missing list
    // and one of the wrong type both leave the result empty.
    if (auto source = Platform::ParseJsonObject(versionsJson); source && (*source)["versions"].is_array()) {
        for (const nlohmann::json& entry : (*source)["versions"])
            list.versions.push_back({text(entry, "platform"), text(entry, "buildName")});
    }
    return list;
}

// The stage goes out as it is stored, counted from 0: the first stage is reported as 0.
AnalyticsParameters StageAndSlots(const RunSummary& run) {
    return {
        {"stage_number", run.stageIndex}, {"slot_1", run.slots[0]}, {"slot_2", run.slots[1]}, {"slot_3", run.slots[2]}};
}

// The names are bound by position and must keep the order of equipmentLevels; a swap would
// mislabel the levels without any error.
AnalyticsParameters WithEquipment(const RunSummary& run) {
    const auto [rod, gourd, crown, body] = run.equipmentLevels;
    AnalyticsParameters parms = StageAndSlots(run);
    parms.insert(parms.end(), {{"w_lvl", rod}, {"g_lvl", gourd}, {"c_lvl", crown}, {"b_lvl", body}});
    return parms;
}

}  // namespace

void AnalyticsManager::OnCreated() {
    PersistentSingleton::OnCreated();
    // An instance that is not the current one must not start the services a second time.
    if (Current() == this) starting = Start(InitServices());
}

bool AnalyticsManager::IsServicesInitialized() { return HasInstance() && Current()->servicesReady; }

Routine AnalyticsManager::InitServices() {
    Services::Get().analytics.CheckDependencies(
        WhileAlive(*this, [this](const Outcome& outcome) { dependencyCheck = outcome; }));
    const double start = Time().realNow;
    // The clock runs in seconds and the limit is in milliseconds: with 3000 the wait ends after 3
    // seconds. An answer that comes later is still stored, but this routine has moved on and
    // servicesReady stays false.
    co_await Until([&] { return dependencyCheck || (Time().realNow - start) * 1000 >= initTimeoutMs; });

    if (!dependencyCheck) {
        Logger::LogError("The start of the analytics services timed out.");
    } else if (dependencyCheck->Failed()) {
        Logger::LogError("The analytics services are not available: " + dependencyCheck->error);
    } else {
        SetupServices();
        servicesReady = true;
        // Raises runningFetches before this routine ends, so FinishFetchRemoteConfig() cannot turn
        // true between the start of the services and the first fetch.
        FetchRemoteConfigAsync();
    }
}

void AnalyticsManager::SetupServices() {
    Platform::Analytics& analytics = Services::Get().analytics;
    analytics.SetCollectionEnabled(true);
    // Sent directly, because servicesReady is still false here and SafeLogEvent would drop it.
    analytics.LogEvent(Platform::Analytics::kAppOpenEvent);
    analytics.SetCrashReportingEnabled(true);
}

void AnalyticsManager::FetchRemoteConfigAsync(FetchCompletion onComplete) {
    needsAppUpdate = false;
    ++runningFetches;
    // An empty handler is replaced by one that does nothing, so FinishFetch can call it unchecked.
    Start(Fetch(onComplete ? std::move(onComplete) : [](bool) {}));
}

Routine AnalyticsManager::Fetch(FetchCompletion onComplete) {
    // Counts the waited time in steps of the poll interval: with a limit of 3 seconds, about
    // thirty polls. If the services are ready already, the loop is skipped and the fetch goes out
    // at once.
    for (float waited = 0; !servicesReady && waited < rcInitWaitTimeout; waited += kReadyPollSeconds) {
        co_await RealSeconds(kReadyPollSeconds);
    }
    if (!servicesReady) {
        FinishFetch({"the services are not ready"}, onComplete);
    } else if (!Services::Get().device.IsReachable()) {
        Log::Warning("No internet connection; the remote configuration is not fetched.");
        FinishFetch({"there is no connection"}, onComplete);
    } else {
        const auto finish = [this, onComplete](const Outcome& outcome) { FinishFetch(outcome, onComplete); };
        Services::Get().remoteConfig.Fetch(Platform::Duration(rcFetchTimeout), WhileAlive(*this, finish));
    }
}

// The one place where runningFetches falls, so every outcome of Fetch has to pass through here
// once; a path that left it out would hold up the start-up for good. A failure hides the update
// dialog, so a player without a connection is not shut out.
void AnalyticsManager::FinishFetch(const Outcome& outcome, const FetchCompletion& onComplete) {
    --runningFetches;
    if (outcome.Failed()) {
        Logger::LogError("Could not fetch the remote configuration: " + outcome.error);
        HideUpdateDialog();
        return onComplete(false);
    }
    Services::Get().remoteConfig.Activate();
    // Must be set before GetRemoteValue is called below, which otherwise returns nothing and would
    // be dereferenced empty. The handler may read remote values too, but it runs before the
    // version check, so NeedsAppUpdate() does not yet reflect this fetch.
    isRemoteConfigFetched = true;
    onComplete(true);
    HandleVersionCheck(*GetRemoteValue(versionKey));
}

// Once one fetch has succeeded, values stay readable even if a later fetch fails.
std::optional<std::string> AnalyticsManager::GetRemoteValue(const std::string& key) const {
    if (!isRemoteConfigFetched) return std::nullopt;
    return Services::Get().remoteConfig.GetString(key);
}

void AnalyticsManager::HandleVersionCheck(const std::string& versionsJson) {
    Logger::Log(versionsJson);
    const VersionInfoList list = ReadVersions(versionsJson);
    const VersionInfo* published = Data::FindBy(list.versions, &VersionInfo::platform, kPlatform);
    // No entry for the platform means no update. An entry without a usable buildName has no parts
    // to compare and ends the same way.
    SetNeedsAppUpdate(published && IsOutdated(Platform::AppVersion(), published->buildName));
}

// The first differing pair of numbers decides: "1.9.0" against "1.10.0" is outdated, since 9 < 10,
// while "2.0" against "1.9" is not. "1.2" against "1.2.5" counts as current, because only two
// parts are compared.
bool AnalyticsManager::IsOutdated(std::string_view currentVersion, std::string_view remoteVersion) {
    const auto current = VersionParts(currentVersion);
    const auto remote = VersionParts(remoteVersion);
    for (std::size_t i = 0; i < std::min(current.size(), remote.size()); ++i) {
        if (current[i] && remote[i] && current[i] != remote[i]) return current[i] < remote[i];
    }
    return false;
}

void AnalyticsManager::SetUpdatePopup(Ref<SceneObject> popup) {
    updatePopup = popup;
    // The version check may have finished before the popup was plugged in, so the present state is
    // applied to it at once.
    SetNeedsAppUpdate(needsAppUpdate);
}

void AnalyticsManager::SetNeedsAppUpdate(bool value) {
    needsAppUpdate = value;
    if (updatePopup) updatePopup->SetActive(value);
}

void AnalyticsManager::OpenStorePage() const {
    if (!androidStoreURL.empty()) Services::Get().device.OpenUrl(androidStoreURL);
}

// Events that come too early are dropped, not queued. A failure to log is only written to the log,
// so callers need not handle it.
void AnalyticsManager::SafeLogEvent(std::string_view name, const AnalyticsParameters& parms) const {
    if (!servicesReady) return;
    const Outcome outcome = Services::Get().analytics.LogEvent(name, parms);
    if (outcome.Failed()) Logger::LogError(fmt::format("Error logging '{}': {}", name, outcome.error));
}

void AnalyticsManager::RecordError(const std::exception& ex) const {
    if (servicesReady) Services::Get().analytics.RecordException(ex.what());
}

void AnalyticsManager::LogStartTutorial(const std::string& tutorialPhase) const {
    SafeLogEvent("start_tutorial_screen", {{"tutorial_phase", tutorialPhase}});
}

void AnalyticsManager::LogEndTutorial(const std::string& tutorialPhase) const {
    SafeLogEvent("end_tutorial_screen", {{"tutorial_phase", tutorialPhase}});
}

void AnalyticsManager::LogGameStart(const RunSummary& run) const { SafeLogEvent("game_start", WithEquipment(run)); }

void AnalyticsManager::LogGameOver(const RunSummary& run) const { SafeLogEvent("game_over", StageAndSlots(run)); }

void AnalyticsManager::LogFinishStage(const RunSummary& run) const {
    // The event is named "game_complete" although it marks a finished stage.
    SafeLogEvent("game_complete", WithEquipment(run));
}

void AnalyticsManager::LogEvoChoice(const std::string& evoName) const {
    SafeLogEvent("evo_choice", {{"evo_name", evoName}});
}

void AnalyticsManager::LogShopBuyItem(const std::string& itemName, int itemPrice) const {
    SafeLogEvent("shop_buy_item", {{"item_name", itemName}, {"item_price", itemPrice}});
}

void AnalyticsManager::LogItemUpgrade(const std::string& itemType, int itemLevel) const {
    SafeLogEvent("item_upgrade", {{"item_type", itemType}, {"item_level", itemLevel}});
}

void AnalyticsManager::LogHeroesUpgrade(const std::string& heroId, int heroLevel) const {
    SafeLogEvent("heroes_upgrade", {{"heroes_id", heroId}, {"heroes_level", heroLevel}});
}

void AnalyticsManager::LogGateSummon(const std::string& summonType) const {
    SafeLogEvent("gate_summon", {{"summon_type", summonType}});
}

void AnalyticsManager::LogRequestAd(const std::string& adType) const {
    SafeLogEvent("request_ads", {{"ad_type", adType}});
}

void AnalyticsManager::LogCompleteAd(const std::string& adType) const {
    SafeLogEvent("complete_ads", {{"ad_type", adType}});
}

}  // namespace Brindlecove::Managers
