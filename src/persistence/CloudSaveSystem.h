#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/Singleton.h"
#include "persistence/ProfileLink.h"
#include "persistence/SyncData.h"
#include "persistence/SyncDecision.h"
#include "platform/Outcome.h"

namespace Brindlecove::Platform {
enum class AuthenticationStatus;
struct CloudDocument;
}  // namespace Brindlecove::Platform

namespace Brindlecove::Persistence {

enum class CloudServiceStatus { Initial, Authenticating, Success, Failed };
enum class CloudSaveState { NotLoaded, Initializing, Success, Conflict };

/// What the player is told about the cloud copy. It is Offline whenever changes are not known to be reaching it, and
/// Refused while the server turns this player away. NotStored: the server or the folder answers, but does not keep or
/// give the profile. Untrusted: the server's certificate cannot be verified.
enum class SyncStatus { Offline, Synced, Conflict, Refused, NotStored, Untrusted };

/// Keeps a copy of the player's profile in the cloud. It signs the player in, compares the cloud's document with the
/// local records, and from then on uploads what changes.
///
/// The device remembers the document that it and the cloud last agreed on, the base. At each load, what changed since
/// then decides (`Decide`): only this device, and its records go up; only the cloud, and its records are taken over;
/// both, and neither is touched until the player picks one. A record that began anew from its defaults is never
/// progress. An upload only replaces the document that it was based on, so one device never writes over what it has
/// not seen, and the cloud always holds one device's whole profile.
class CloudSaveSystem : public Core::PersistentSingleton<CloudSaveSystem> {
public:
    /// Seconds of game time between two uploads.
    float delaySaveTime = 10;

    /// Raised when `GetSyncStatus` has a new answer.
    Event<SyncStatus> OnSyncStatusChanged;

    void OnFrame() override;

    /// Hands the sync the profile that it mirrors. Once in a run is enough: the link holds no objects of any world.
    static void Link(ProfileLink link) { profile = std::move(link); }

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

    /// Begins to load the cloud copy and to compare it. The state stays Initializing if it cannot be read, and the load
    /// is tried again while the game runs.
    RoutineHandle LoadData();
    /// The cloud's document could not be read as a profile. A copy of it is kept beside the saves.
    bool IsCloudDamaged() const { return cloudDamaged; }
    /// Compares the cloud copies just read with the local records, and acts on what `Decide` makes of them.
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
    /// Notes what a save held when it was loaded. Whatever the start-up changes after that, such as the day's free key,
    /// counts as progress only if nothing else has changed since the base.
    void RememberLoaded(const Data::ISaveable& record);
    /// Sends what is still queued, and blocks for two seconds at most.
    void UploadBeforeQuit();

private:
    using TypeNames = std::set<std::string, std::less<>>;
    /// Records in the cloud's form, by type name.
    using Records = std::map<std::string, std::string, std::less<>>;

    /// What this device and the cloud last agreed on, kept in the data folder.
    struct Base {
        std::string player;
        /// The fingerprint of the cloud's document.
        std::string document;
        /// The records that it held, as the cloud holds them.
        Records records;
        /// The fingerprints of the documents agreed on before it, oldest first: a cloud that holds one of them again
        /// has gone back in time.
        std::vector<std::string> earlier;
    };

    /// What the player is told of a cloud that answered, but not as it should. None when it did, or did not answer.
    static std::optional<SyncStatus> TroubleOf(const Platform::CloudDocument& answer);
    void RegisterDomains();
    void BeginSignIn();
    Routine KeepTrying();
    void TryAgain();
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
    void Receive(const Platform::CloudDocument& document);
    bool ReadCloudCopies(const Platform::CloudDocument& document);
    /// Whether a copy of the damaged document is kept on this device, now or from before.
    bool KeepAside(const std::string& text) const;
    const Base* AgreedBase() const;
    CloudCopy CloudState() const;
    SyncFacts Facts(const Base* agreed, std::optional<CloudCopy> cloud) const;
    void TakeBack(const Base& agreed, const std::set<std::string>& types);
    Records CloudRecords() const;
    void AdoptCloud();
    void AdoptAndRestart();
    void QueueWhatTheCloudLacks();
    void Agree(const std::string& document, const Records& records);
    std::optional<Base> ReadBase() const;
    void WriteBase() const;
    static std::filesystem::path SentPath();
    void ReadSent();
    void WriteSent() const;

    void RestartUploadLoop();
    Routine UploadLoop();
    void UploadIfCompared();
    void Upload();
    /// Sends the upload made on an earlier frame once its note is on the disk.
    void SendOnceNoted();
    void Send();
    void FinishUpload(const Records& records, const Platform::CloudDocument& answer);

    static inline ProfileLink profile;

    CloudServiceStatus status = CloudServiceStatus::Initial;
    CloudSaveState saveState = CloudSaveState::NotLoaded;
    SyncStatus announcedStatus = SyncStatus::Offline;
    std::string playerId;
    /// A secret: it is never saved or logged.
    std::string token;

    /// In the order of registration.
    std::vector<SyncData> allSaveables;
    /// What the saves held as this start read them, until the start-up hands them to the domains.
    Records loadedJson;
    std::optional<Base> base;
    /// Uploads whose answer has not come, oldest first. The cloud may hold any of them, and that is no change.
    std::vector<Records> sent;
    /// The fingerprint of the document last read, whatever it held.
    std::string seenDocument;
    /// The fingerprint of the document that the next upload may replace: the one that the last choice was made on.
    std::string replacing;
    /// The player and fingerprint of the damaged document last kept aside, which need not be looked for again.
    std::string keptAside;
    bool cloudDamaged = false;
    std::optional<SyncStatus> trouble;
    bool loadAfterSignIn = false;
    bool wasReachable = true;
    /// Set by the start-up's first `Initialize`, once every domain is loaded. Before that, a sign-in would have no
    /// general settings to keep what it hands over, nor the anonymous id that they remember.
    bool profileLoaded = false;
    TypeNames queueSaving;
    /// What the request in flight carries.
    TypeNames uploading;
    /// The records of an upload that waits for its note, and the frame on which it was made.
    std::optional<Records> unsent;
    std::uint64_t unsentFrame = 0;
    bool lastUploadFailed = false;
    /// The upload in flight went at once after one that found the cloud changed since the last look.
    bool retriedAtOnce = false;
    bool awaitingItems = false;
    RoutineHandle uploadLoop, signInTimer, loading, retrying;
};

}  // namespace Brindlecove::Persistence
