// The queue of changed records, and its way to the cloud.

#include "core/WhileAlive.h"
#include "persistence/CloudSaveSystem.h"
#include "persistence/SaveLoadSystem.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

using Platform::Services;

namespace {

constexpr std::chrono::seconds kQuitTimeLimit{2};
/// Each failed upload is tried again with the newest records, and only the last few can still arrive.
constexpr std::size_t kUnansweredUploads = 4;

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
        // The game is closing, and waits for the disk anyway.
        if (unsent) {
            SaveLoadSystem::Instance().Settle();
            Send();
        }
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
    if (!uploading.empty() || queueSaving.empty() || !services.signIn.IsSignedIn() || !services.device.IsReachable())
        return;

    // Always the whole profile, so that the cloud never holds one device's purse beside another's buddies.
    Records records;
    for (const SyncData& domain : allSaveables) {
        if (domain.LocalData()) records[domain.typeName] = domain.LocalText();
    }
    uploading = std::exchange(queueSaving, {});
    // The server may store it and the game end before the answer comes, so the next start must know it as its own:
    // it goes once that note is down, on a later frame, and this one does not wait for the disk.
    sent.push_back(records);
    if (sent.size() > kUnansweredUploads) sent.erase(sent.begin());
    WriteSent();
    unsent = std::move(records);
    unsentFrame = Time().frame;
}

void CloudSaveSystem::SendOnceNoted() {
    if (unsent && Time().frame != unsentFrame && !SaveLoadSystem::Instance().IsWriting(SentPath())) Send();
}

void CloudSaveSystem::Send() {
    const Records records = *std::exchange(unsent, std::nullopt);
    // A folder that this device has synced with and that has gone, such as a share that is not mounted, is not made
    // again in its place: the share would hide that copy once it is back.
    const bool makeFolder = !AgreedBase();
    Services::Get().cloud.Replace(
        playerId, {records.begin(), records.end()},
        [expected = replacing](const Platform::CloudDocument& now) { return now.Fingerprint() == expected; },
        Core::WhileAlive(*this,
                         [this, records](const Platform::CloudDocument& answer) { FinishUpload(records, answer); }),
        makeFolder);
}

void CloudSaveSystem::FinishUpload(const Records& records, const Platform::CloudDocument& answer) {
    uploading.clear();
    trouble = TroubleOf(answer);
    lastUploadFailed = answer.Failed();
    if (answer.stale) {
        Log::Warning("Another device has changed the cloud copy since this one last saw it; nothing was uploaded.");
        saveState = CloudSaveState::Initializing;
        Receive(answer);
    } else if (lastUploadFailed) {
        Log::Error("Failed to save data: {}", answer.error);
        for (const auto& [type, record] : records) queueSaving.insert(type);
    } else {
        Log::Info("Data saved successfully.");
        // The agreement first: a start that finds it knows the cloud, whatever the list of those unanswered says.
        Agree(answer.Fingerprint(), records);
        sent.clear();
        WriteSent();
    }
    Log::Info("success save data? {}", lastUploadFailed ? "Failed" : "Completed");

    // Nothing went up. What the new look leaves to send goes at once, so that the settings do not say "Synced" for
    // another period while the cloud lacks it, as after the cloud has gone or come back. Once: a document that changes
    // at every look waits for the loop.
    if (!answer.stale) {
        retriedAtOnce = false;
    } else if (!retriedAtOnce) {
        UploadIfCompared();
        retriedAtOnce = !uploading.empty();
    }
}

}  // namespace Brindlecove::Persistence
