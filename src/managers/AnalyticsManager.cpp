#include "managers/AnalyticsManager.h"

#include <charconv>
#include <ranges>

#include "core/Logger.h"
#include "core/WhileAlive.h"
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
constexpr const char* kPlatform = "android";
constexpr float kReadyPollSeconds = 0.1f;

std::vector<std::optional<int>> VersionParts(std::string_view version) {
    std::vector<std::optional<int>> parts;
    for (const auto part : std::views::split(version, '.')) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
        parts.push_back(error == std::errc() && end == part.end() ? std::optional(number) : std::nullopt);
    }
    return parts;
}

/// The version published for this platform; empty when the list names none.
std::string PublishedVersion(const std::string& versionsJson) {
    auto list = Platform::ParseJsonObject(versionsJson);
    if (!list || !(*list)["versions"].is_array()) return "";
    for (nlohmann::json& entry : (*list)["versions"]) {
        if (!entry.is_object() || entry["platform"] != kPlatform) continue;
        return entry["buildName"].is_string() ? entry["buildName"].get<std::string>() : "";
    }
    return "";
}

AnalyticsParameters StageAndSlots(const RunSummary& run) {
    return {
        {"stage_number", run.stageIndex}, {"slot_1", run.slots[0]}, {"slot_2", run.slots[1]}, {"slot_3", run.slots[2]}};
}

AnalyticsParameters WithEquipment(const RunSummary& run) {
    const auto [rod, gourd, crown, body] = run.equipmentLevels;
    AnalyticsParameters parms = StageAndSlots(run);
    parms.insert(parms.end(), {{"w_lvl", rod}, {"g_lvl", gourd}, {"c_lvl", crown}, {"b_lvl", body}});
    return parms;
}

}  // namespace

void AnalyticsManager::OnCreated() {
    PersistentSingleton::OnCreated();
    if (Current() == this) starting = Start(InitServices());
}

bool AnalyticsManager::IsServicesInitialized() { return HasInstance() && Current()->servicesReady; }

Routine AnalyticsManager::InitServices() {
    Services::Get().analytics.CheckDependencies(
        WhileAlive(*this, [this](const Outcome& outcome) { dependencyCheck = outcome; }));
    const double start = Time().realNow;
    co_await Until([&] { return dependencyCheck || (Time().realNow - start) * 1000 >= initTimeoutMs; });

    if (!dependencyCheck) {
        Logger::LogError("The start of the analytics services timed out.");
    } else if (dependencyCheck->Failed()) {
        Logger::LogError("The analytics services are not available: " + dependencyCheck->error);
    } else {
        SetupServices();
        servicesReady = true;
        FetchRemoteConfigAsync();
    }
}

void AnalyticsManager::SetupServices() {
    Platform::Analytics& analytics = Services::Get().analytics;
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent(Platform::Analytics::kAppOpenEvent);
    analytics.SetCrashReportingEnabled(true);
}

void AnalyticsManager::FetchRemoteConfigAsync(FetchCompletion onComplete) {
    needsAppUpdate = false;
    ++runningFetches;
    Start(Fetch(onComplete ? std::move(onComplete) : [](bool) {}));
}

Routine AnalyticsManager::Fetch(FetchCompletion onComplete) {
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

void AnalyticsManager::FinishFetch(const Outcome& outcome, const FetchCompletion& onComplete) {
    --runningFetches;
    if (outcome.Failed()) {
        Logger::LogError("Could not fetch the remote configuration: " + outcome.error);
        HideUpdateDialog();
        return onComplete(false);
    }
    Services::Get().remoteConfig.Activate();
    isRemoteConfigFetched = true;
    onComplete(true);
    HandleVersionCheck(*GetRemoteValue(versionKey));
}

std::optional<std::string> AnalyticsManager::GetRemoteValue(const std::string& key) const {
    if (!isRemoteConfigFetched) return std::nullopt;
    return Services::Get().remoteConfig.GetString(key);
}

void AnalyticsManager::HandleVersionCheck(const std::string& versionsJson) {
    Logger::Log(versionsJson);
    SetNeedsAppUpdate(IsOutdated(Platform::AppVersion(), PublishedVersion(versionsJson)));
}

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
    SetNeedsAppUpdate(needsAppUpdate);
}

void AnalyticsManager::SetNeedsAppUpdate(bool value) {
    needsAppUpdate = value;
    if (updatePopup) updatePopup->SetActive(value);
}

void AnalyticsManager::OpenStorePage() const {
    if (!androidStoreURL.empty()) Services::Get().device.OpenUrl(androidStoreURL);
}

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
