// Loading the cloud copy, comparing it with the saves, and settling a conflict.

#include "persistence/CloudSaveSystem.h"

#include <algorithm>

#include "core/WhileAlive.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/SceneLoadManager.h"
#include "platform/Json.h"
#include "platform/Services.h"
#include "tutorial/TutorialManager.h"

namespace Brindlecove::Persistence {

using Platform::CloudDocument;
using Platform::Services;

namespace {

constexpr const char* kBaseFile = "sync-base.json";

const Data::ISaveable* LocalDataOrWarn(const SyncData& domain) {
    if (!domain.singleton()) Log::Warning("No singleton found for type: {}", domain.typeName);
    return domain.LocalData();
}

/// A player who has won a stage elsewhere has no use for the tutorial of this device.
void SkipTutorialIfPastIt() {
    Platform::Preferences& preferences = Services::Get().preferences;
    const int past = static_cast<int>(Tutorial::kPastTutorial);
    if (Managers::BuddyGameplayManager::Instance().Data().CurrentStage > 0 &&
        preferences.GetInt(Tutorial::TutorialManager::kPhaseTypeKey) < past)
        preferences.SetInt(Tutorial::TutorialManager::kPhaseTypeKey, past);
}

/// The screens read the profile when they are built, so a profile taken over while they stand starts the game again.
void RestartIfPlaying() {
    Managers::SceneLoadManager& loader = Managers::SceneLoadManager::Instance();
    if (!loader.IsLoaded("1 Loading") && loader.IsLoaded("Gameplay")) loader.Restart();
}

}  // namespace

SyncStatus CloudSaveSystem::GetSyncStatus() const {
    if (saveState == CloudSaveState::Conflict) return SyncStatus::Conflict;
    if (trouble) return *trouble;
    const Services& services = Services::Get();
    const bool connected = Initialized() && services.signIn.IsSignedIn() && services.device.IsReachable();
    return connected && saveState == CloudSaveState::Success && !lastUploadFailed ? SyncStatus::Synced
                                                                                  : SyncStatus::Offline;
}

std::optional<SyncStatus> CloudSaveSystem::TroubleOf(const CloudDocument& answer) {
    using State = CloudDocument::State;
    if (answer.state == State::Refused) return SyncStatus::Refused;
    if (answer.state == State::Rejected) return SyncStatus::NotStored;
    if (answer.state == State::Untrusted) return SyncStatus::Untrusted;
    return std::nullopt;
}

void CloudSaveSystem::OnFrame() {
    const SyncStatus now = GetSyncStatus();
    if (std::exchange(announcedStatus, now) != now) OnSyncStatusChanged(now);
    const bool reachable = Services::Get().device.IsReachable();
    if (reachable && !std::exchange(wasReachable, reachable)) TryAgain();
    wasReachable = reachable;
}

const SyncData* CloudSaveSystem::Find(std::string_view typeName) const {
    const auto found = std::ranges::find(allSaveables, typeName, &SyncData::typeName);
    return found == allSaveables.end() ? nullptr : &*found;
}

SyncData* CloudSaveSystem::Find(std::string_view typeName) {
    return const_cast<SyncData*>(std::as_const(*this).Find(typeName));
}

const Data::ISaveable* CloudSaveSystem::CloudCopyOf(std::string_view typeName) const {
    if (const SyncData* domain = Find(typeName)) return domain->CloudCopy();
    Log::Warning("No cloud data found for type: {}", typeName);
    return nullptr;
}

void CloudSaveSystem::ClearCloudCopies() {
    for (SyncData& domain : allSaveables) domain.ClearCloudCopy();
}

RoutineHandle CloudSaveSystem::LoadData() {
    if (!Services::Get().signIn.IsSignedIn()) {
        Log::Error("Player is not signed in.");
        return {};
    }
    const bool compared = std::exchange(saveState, CloudSaveState::Initializing) == CloudSaveState::Success;
    if (!loading.IsRunning()) loading = Start(Load(compared));
    return loading;
}

Routine CloudSaveSystem::Load(bool uploadFirst) {
    co_await Until([&] { return uploading.empty(); });
    if (uploadFirst) Upload();
    co_await Until([&] { return uploading.empty(); });

    awaitingItems = true;
    Services::Get().cloud.Load(playerId, Core::WhileAlive(*this, &CloudSaveSystem::Receive));
    co_await Until([&] { return !awaitingItems; });
}

Routine CloudSaveSystem::KeepTrying() {
    constexpr float kRetrySeconds = 10;
    while (true) {
        co_await RealSeconds(kRetrySeconds);
        TryAgain();
    }
}

void CloudSaveSystem::TryAgain() {
    const bool settled = saveState == CloudSaveState::Success || saveState == CloudSaveState::Conflict;
    if (settled || loading.IsRunning() || Initializing() || !Services::Get().device.IsReachable()) return;
    if (Services::Get().signIn.IsSignedIn()) {
        LoadData();
    } else {
        loadAfterSignIn = true;
        BeginSignIn();
    }
}

void CloudSaveSystem::Receive(const CloudDocument& document) {
    awaitingItems = false;
    trouble = TroubleOf(document);
    if (document.Failed()) return Log::Warning("Failed to load data: {}", document.error);

    ClearCloudCopies();
    seenDocument = document.Fingerprint();
    lastUploadFailed = false;
    cloudDamaged = document.state == CloudDocument::State::Damaged || !ReadCloudCopies(document);
    if (cloudDamaged) {
        Log::Warning("The cloud copy is damaged; a copy is kept on this device. {}", document.error);
        KeepAside(document.text);
        ClearCloudCopies();
        saveState = CloudSaveState::Conflict;
        return;
    }
    Compare();
}

bool CloudSaveSystem::ReadCloudCopies(const CloudDocument& document) {
    for (const auto& [key, json] : document.items) {
        SyncData* domain = Find(key);
        try {
            if (!domain) {
                Log::Warning("No saveable type found for key: {}", key);
            } else if (!json.empty() && json != "null") {
                domain->cloudData = domain->serializer(json);
            }
        } catch (const std::invalid_argument& damage) {
            Log::Warning("Failed to load data: {}: {}", key, damage.what());
            return false;
        }
    }
    return true;
}

void CloudSaveSystem::KeepAside(const std::string& text) const {
    const Services& services = Services::Get();
    const std::filesystem::path path = services.dataFolder.Path() / "Saves" / "Cloud" / (playerId + ".json");
    if (const auto written = services.files.Write(path, text);
        written.Failed() || Platform::Files::SetAside(path).Failed())
        Log::Warning("Could not keep the damaged cloud copy: {}", written.error);
}

void CloudSaveSystem::Compare() {
    base = ReadBase();
    if (!base && IsNeverPlayed()) {
        const bool cloudHasProfile = std::ranges::any_of(allSaveables, [](const SyncData& d) { return !!d.cloudData; });
        if (cloudHasProfile) return AdoptAndRestart();
    }
    if (!base) return CheckWithLocals();

    if (seenDocument == base->document) {
        saveState = CloudSaveState::Success;
        return QueueWhatDiffersFromBase();
    }
    if (!HasLocalProgress() || LocalEqualsCloud()) return AdoptAndRestart();
    saveState = CloudSaveState::Conflict;
}

void CloudSaveSystem::CheckWithLocals() {
    for (const SyncData& domain : allSaveables) {
        const Data::ISaveable* local = LocalDataOrWarn(domain);
        if (!local) continue;
        if (!domain.CloudCopy()) {
            QueueSaveData(*local, false);
        } else if (CheckConflictWithLocal(local)) {
            saveState = CloudSaveState::Conflict;
        }
    }
    if (saveState != CloudSaveState::Initializing) return;

    saveState = CloudSaveState::Success;
    std::map<std::string, std::string, std::less<>> held;
    for (const SyncData& domain : allSaveables) {
        if (domain.cloudData) held[domain.typeName] = domain.cloudData->ToJson(Data::ISaveable::IdField::Omit);
    }
    Agree(seenDocument, held);
    QueueWhatDiffersFromBase();
}

bool CloudSaveSystem::IsNeverPlayed() const {
    return std::ranges::none_of(
        allSaveables, [](const SyncData& domain) { return domain.loaded || domain.LocalText() != domain.settled; });
}

bool CloudSaveSystem::HasLocalProgress() const {
    return std::ranges::any_of(allSaveables, [&](const SyncData& domain) {
        const auto agreed = base->records.find(domain.typeName);
        const bool loadedOther = domain.loaded && (agreed == base->records.end() || *domain.loaded != agreed->second);
        return loadedOther || domain.LocalText() != domain.settled;
    });
}

bool CloudSaveSystem::LocalEqualsCloud() const {
    return std::ranges::all_of(allSaveables, [](const SyncData& domain) {
        return domain.cloudData && domain.LocalText() == domain.cloudData->ToJson(Data::ISaveable::IdField::Omit);
    });
}

void CloudSaveSystem::AdoptCloud() {
    std::map<std::string, std::string, std::less<>> adopted;
    for (const SyncData& domain : allSaveables) {
        if (!domain.cloudData || !LocalDataOrWarn(domain)) continue;
        domain.singleton()->Synchronize(domain.cloudData.get());
        adopted[domain.typeName] = domain.cloudData->ToJson(Data::ISaveable::IdField::Omit);
    }
    SkipTutorialIfPastIt();
    saveState = CloudSaveState::Success;
    cloudDamaged = false;
    Agree(seenDocument, adopted);
    // What the cloud lacks goes up, so that it holds a whole profile.
    queueSaving.clear();
    QueueWhatDiffersFromBase();
}

void CloudSaveSystem::AdoptAndRestart() {
    AdoptCloud();
    RestartIfPlaying();
}

void CloudSaveSystem::QueueWhatDiffersFromBase() {
    for (const SyncData& domain : allSaveables) {
        const auto agreed = base->records.find(domain.typeName);
        const Data::ISaveable* local = domain.LocalData();
        if (local && (agreed == base->records.end() || agreed->second != domain.LocalText()))
            QueueSaveData(*local, false);
    }
}

void CloudSaveSystem::Agree(const std::string& document,
                            const std::map<std::string, std::string, std::less<>>& records) {
    base = Base{.player = playerId, .document = document, .records = records};
    for (SyncData& domain : allSaveables) {
        const auto agreed = records.find(domain.typeName);
        domain.loaded = agreed == records.end() ? std::nullopt : std::optional(agreed->second);
        domain.settled = domain.loaded.value_or(domain.LocalText());
    }
    WriteBase();
}

std::optional<CloudSaveSystem::Base> CloudSaveSystem::ReadBase() const {
    const Platform::FileResult file = Platform::Files::Read(Services::Get().dataFolder.Path() / kBaseFile);
    if (file.Missing()) return std::nullopt;
    const auto json = Platform::ParseJsonObject(file.text);
    try {
        if (!json) throw std::invalid_argument("not a JSON object");
        Base read{.player = json->at("player"), .document = json->at("document")};
        for (const auto& [type, record] : json->at("records").items()) read.records[type] = record.get<std::string>();
        if (read.player != playerId) return std::nullopt;
        return read;
    } catch (const std::exception& damage) {
        Log::Warning("The record of the last sync cannot be read, so both sides count as changed: {}", damage.what());
        return std::nullopt;
    }
}

void CloudSaveSystem::WriteBase() const {
    const Services& services = Services::Get();
    nlohmann::json records = nlohmann::json::object();
    for (const auto& [type, record] : base->records) records[type] = record;
    const nlohmann::json json{{"player", base->player}, {"document", base->document}, {"records", records}};
    if (const auto written = services.files.Write(services.dataFolder.Path() / kBaseFile, Platform::JsonText(json));
        written.Failed())
        Log::Warning("Could not keep the record of this sync: {}", written.error);
}

bool CloudSaveSystem::CheckConflictWithLocal(const Data::ISaveable* local) const {
    if (!local) return false;
    if (const SyncData* domain = Find(local->TypeName())) return !local->Equals(domain->CloudCopy());
    Log::Warning("No cloud saveable found for type: {}", local->TypeName());
    return false;
}

void CloudSaveSystem::RememberLoaded(const Data::ISaveable& record) {
    loadedJson[std::string(record.TypeName())] = record.ToJson(Data::ISaveable::IdField::Omit);
}

void CloudSaveSystem::PickSaveData(bool local) {
    if (saveState != CloudSaveState::Conflict) return Log::Warning("No conflict to resolve.");

    queueSaving.clear();
    if (local) {
        // The document that the player saw is the one to replace, and no other.
        if (!base) base = Base{.player = playerId};
        base->document = seenDocument;
        for (const SyncData& domain : allSaveables) {
            if (const Data::ISaveable* record = LocalDataOrWarn(domain)) QueueSaveData(*record, true);
        }
        saveState = CloudSaveState::Success;
        cloudDamaged = false;
        return RestartUploadLoop();
    }
    AdoptCloud();
}

}  // namespace Brindlecove::Persistence
