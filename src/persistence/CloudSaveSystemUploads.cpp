// The queue of changed records, and its way to the cloud.

#include "core/WhileAlive.h"
#include "persistence/CloudSaveSystem.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

using Platform::Services;

namespace {

constexpr std::chrono::seconds kQuitTimeLimit{2};

}  // namespace

void CloudSaveSystem::QueueSaveData(const Data::ISaveable& content, bool solveConflict) {
    if (!Services::Get().signIn.IsSignedIn()) return Log::Warning("Player is not signed in");
    if (solveConflict) {
        Log::Info("Resolving conflict... ");
    } else if (saveState == CloudSaveState::Conflict) {
        return;
    }

    SyncData* domain = Find(content.TypeName());
    if (!domain) return Log::Warning("Type {} is not registered for cloud save.", content.TypeName());
    queueSaving.insert(domain->typeName);
    domain->mirrored = true;
}

void CloudSaveSystem::RestartUploadLoop() {
    uploadLoop.Stop();
    uploadLoop = Start(UploadLoop());
}

Routine CloudSaveSystem::UploadLoop() {
    while (true) {
        UploadIfCompared();
        co_await Until([&] { return uploading.empty(); });
        co_await Seconds(delaySaveTime);
    }
}

void CloudSaveSystem::UploadBeforeQuit() {
    bool sent = false;
    const auto finished = [&] {
        if (uploading.empty() && !std::exchange(sent, true)) UploadIfCompared();
        return uploading.empty();
    };
    Services::Get().WaitUntil(finished, kQuitTimeLimit);
}

void CloudSaveSystem::UploadIfCompared() {
    // In any other state the cloud may hold progress that the player has not seen.
    if (saveState == CloudSaveState::Success) Upload();
}

void CloudSaveSystem::Upload() {
    Services& services = Services::Get();
    if (!uploading.empty() || !services.signIn.IsSignedIn() || !services.device.IsReachable()) return;

    Platform::CloudItems items;
    for (const SyncData& domain : allSaveables) {
        const Data::ISaveable* record = queueSaving.contains(domain.typeName) ? domain.LocalData() : nullptr;
        if (record) items[domain.typeName] = record->ToJson(Data::ISaveable::IdField::Omit);
    }
    if (items.empty()) return;

    uploading = std::exchange(queueSaving, {});
    services.cloud.Save(playerId, std::move(items), Core::WhileAlive(*this, &CloudSaveSystem::FinishUpload));
}

void CloudSaveSystem::FinishUpload(const Platform::Outcome& outcome) {
    lastUploadFailed = outcome.Failed();
    if (lastUploadFailed) {
        Log::Error("Failed to save data: {}", outcome.error);
        queueSaving.merge(uploading);
    } else {
        Log::Info("Data saved successfully.");
    }
    Log::Info("success save data? {}", lastUploadFailed ? "Failed" : "Completed");
    uploading.clear();
}

}  // namespace Brindlecove::Persistence
