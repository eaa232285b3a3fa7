#pragma once

#include <map>
#include <set>
#include <vector>

#include "core/Singleton.h"
#include "persistence/SyncData.h"
#include "platform/Outcome.h"

namespace Brindlecove::Platform {
enum class AuthenticationStatus;
}

namespace Brindlecove::Persistence {

enum class CloudServiceStatus { Initial, Authenticating, Success, Failed };
enum class CloudSaveState { NotLoaded, Initializing, Success, Conflict };

/// What the player is told about the cloud copy. It is Offline whenever changes are not known to be reaching it.
enum class SyncStatus { Offline, Synced, Conflict };

/// Keeps a copy of the player's profile in the cloud. It signs the player in, compares the cloud's records with the
/// local ones, and from then on uploads what changes. Where they differ, neither is touched until the player picks one.
/// That goes for progress made offline too: a record does not say which side is the newer.
class CloudSaveSystem : public Core::PersistentSingleton<CloudSaveSystem> {
public:
    /// Seconds of game time between two uploads.
    float delaySaveTime = 10;

    /// Raised when `GetSyncStatus` has a new answer.
    Event<SyncStatus> OnSyncStatusChanged;

    void OnFrame() override;

    // Signing in

    /// Begins a sign-in. The status leaves its old value inside this call, and soon ends as Success or Failed.
    void Initialize();
    CloudServiceStatus Status() const { return status; }
    bool Initialized() const { return status == CloudServiceStatus::Success; }
    bool Initializing() const { return status == CloudServiceStatus::Authenticating; }

    void Login();
    void LogOutSession();
    /// Answers at once when nobody is signed in.
    void DeleteAccount(const Platform::Completion& done);
    static void UnlinkAccount();
    /// There is no such service on this platform, so it is over at once.
    static void LoginAppleGameCenter() {}

    // The cloud copy

    CloudSaveState SaveState() const { return saveState; }
    SyncStatus GetSyncStatus() const;

    /// Begins to load the cloud copy and to compare it. The state stays Initializing if it cannot be read.
    RoutineHandle LoadData();
    void CheckWithLocals();
    bool CheckConflictWithLocal(const Data::ISaveable* local) const;
    bool CheckConflictWithLocal(const Data::ISaveable& local) const { return CheckConflictWithLocal(&local); }
    /// Null when the cloud has none. Not to be kept across frames.
    template <class T>
    const T* GetCloudData() const {
        return static_cast<const T*>(CloudCopyOf(T::kTypeName));
    }
    void PickSaveData(bool local);

    /// Marks the record's domain for the next upload, which sends its manager's live record as it is by then.
    void QueueSaveData(const Data::ISaveable& content, bool solveConflict);
    /// Notes what a save held when it was loaded. If the cloud holds the same, whatever has changed since, such as the
    /// day's free key, is progress and not a conflict.
    void RememberLoaded(const Data::ISaveable& record);
    /// Sends what is still queued, and blocks for two seconds at most.
    void UploadBeforeQuit();

private:
    using TypeNames = std::set<std::string, std::less<>>;

    void RegisterDomains();
    Routine FailAfterTimeLimit();
    void LoginGooglePlayGames();
    void GoogleLoginCallback(Platform::AuthenticationStatus result);
    void SignInWithCode(const std::string& code);
    static void SignInAnonymouslyAsync();
    void HandleSignedIn();
    void HandleSignInFailed(const std::string& error);
    void HandleSignedOut();
    void HandleExpired();
    void ClearCloudCopies();

    const SyncData* Find(std::string_view typeName) const;
    SyncData* Find(std::string_view typeName);
    const Data::ISaveable* CloudCopyOf(std::string_view typeName) const;
    Routine Load(bool uploadFirst);
    void Receive(const Platform::Outcome& outcome, const std::map<std::string, std::string>& items);
    bool CloudHoldsWhatWasLoaded(const SyncData& domain) const;

    void RestartUploadLoop();
    Routine UploadLoop();
    void UploadIfCompared();
    void Upload();
    void FinishUpload(const Platform::Outcome& outcome);

    CloudServiceStatus status = CloudServiceStatus::Initial;
    CloudSaveState saveState = CloudSaveState::NotLoaded;
    SyncStatus announcedStatus = SyncStatus::Offline;
    std::string playerId;
    /// A secret: it is never saved or logged.
    std::string token;

    /// In the order of registration.
    std::vector<SyncData> allSaveables;
    std::map<std::string, std::string, std::less<>> loadedJson;
    TypeNames queueSaving;
    /// What the request in flight carries.
    TypeNames uploading;
    bool lastUploadFailed = false;
    bool awaitingItems = false;
    RoutineHandle uploadLoop, signInTimer, loading;
};

}  // namespace Brindlecove::Persistence
