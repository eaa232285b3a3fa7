// Loading the cloud copy, comparing it with the saves, and settling a conflict.

#include "persistence/CloudSaveSystem.h"

#include <algorithm>

#include "core/WhileAlive.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

using Platform::Services;

namespace {

const Data::ISaveable* LocalDataOrWarn(const SyncData& domain) {
    if (!domain.singleton()) Log::Warning("No singleton found for type: {}", domain.typeName);
    return domain.LocalData();
}

}  // namespace

SyncStatus CloudSaveSystem::GetSyncStatus() const {
    if (saveState == CloudSaveState::Conflict) return SyncStatus::Conflict;
    const Services& services = Services::Get();
    const bool connected = Initialized() && services.signIn.IsSignedIn() && services.device.IsReachable();
    return connected && saveState == CloudSaveState::Success && !lastUploadFailed ? SyncStatus::Synced
                                                                                  : SyncStatus::Offline;
}

void CloudSaveSystem::OnFrame() {
    const SyncStatus now = GetSyncStatus();
    if (std::exchange(announcedStatus, now) != now) OnSyncStatusChanged(now);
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
    // What this device still owes the cloud goes first, or the comparison would find it in conflict with itself.
    co_await Until([&] { return uploading.empty(); });
    if (uploadFirst) Upload();
    co_await Until([&] { return uploading.empty(); });

    awaitingItems = true;
    Services::Get().cloud.Load(playerId, Core::WhileAlive(*this, &CloudSaveSystem::Receive));
    co_await Until([&] { return !awaitingItems; });
}

void CloudSaveSystem::Receive(const Platform::Outcome& outcome, const Platform::CloudItems& items) {
    awaitingItems = false;
    if (outcome.Failed()) return Log::Warning("Failed to load data: {}", outcome.error);

    ClearCloudCopies();
    for (const auto& [key, json] : items) {
        SyncData* domain = Find(key);
        try {
            if (!domain) {
                Log::Warning("No saveable type found for key: {}", key);
            } else if (!json.empty() && json != "null") {
                domain->cloudData = domain->serializer(json);
            }
        } catch (const std::invalid_argument& damage) {
            return Log::Warning("Failed to load data: {}: {}", key, damage.what());
        }
    }
    lastUploadFailed = false;
    CheckWithLocals();
}

void CloudSaveSystem::CheckWithLocals() {
    for (const SyncData& domain : allSaveables) {
        const Data::ISaveable* local = LocalDataOrWarn(domain);
        if (!local) continue;
        if (!domain.CloudCopy()) {
            QueueSaveData(*local, false);
        } else if (CheckConflictWithLocal(local) && !CloudHoldsWhatWasLoaded(domain)) {
            saveState = CloudSaveState::Conflict;
        }
    }
    if (saveState != CloudSaveState::Initializing) return;

    saveState = CloudSaveState::Success;
    for (const SyncData& domain : allSaveables) {
        if (CheckConflictWithLocal(domain.LocalData())) QueueSaveData(*domain.LocalData(), false);
    }
}

bool CloudSaveSystem::CheckConflictWithLocal(const Data::ISaveable* local) const {
    if (!local) return false;
    if (const SyncData* domain = Find(local->TypeName())) return !local->Equals(domain->CloudCopy());
    Log::Warning("No cloud saveable found for type: {}", local->TypeName());
    return false;
}

void CloudSaveSystem::RememberLoaded(const Data::ISaveable& record) {
    loadedJson[std::string(record.TypeName())] = record.ToJson();
}

bool CloudSaveSystem::CloudHoldsWhatWasLoaded(const SyncData& domain) const {
    const auto loaded = loadedJson.find(domain.typeName);
    if (loaded == loadedJson.end()) return false;
    // Some records compare by membership, which is not the same both ways.
    const auto record = domain.serializer(loaded->second);
    return record->Equals(domain.CloudCopy()) && domain.CloudCopy()->Equals(*record);
}

void CloudSaveSystem::PickSaveData(bool local) {
    if (saveState != CloudSaveState::Conflict) return Log::Warning("No conflict to resolve.");

    queueSaving.clear();
    for (const SyncData& domain : allSaveables) {
        const Data::ISaveable* record = LocalDataOrWarn(domain);
        if (record && local) QueueSaveData(*record, true);
        if (record && !local && domain.cloudData) domain.singleton()->Synchronize(domain.cloudData.get());
    }
    saveState = CloudSaveState::Success;
    if (local) RestartUploadLoop();
}

}  // namespace Brindlecove::Persistence
