// Loading the cloud copy, comparing it with the saves, and settling a conflict.

#include "persistence/CloudSaveSystem.h"

#include <algorithm>

#include "core/WhileAlive.h"
#include "persistence/SaveLoadSystem.h"
#include "platform/Json.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

using Platform::CloudDocument;
using Platform::Services;

namespace {

constexpr const char* kBaseFile = "sync-base.json";
/// Beside the base: what went up without an answer yet.
constexpr const char* kSentFile = "sync-sent.json";
/// How many earlier agreements the base remembers.
constexpr std::size_t kEarlierAgreements = 16;
// The records taken from the cloud copies are written in this form, so that an id alone never
// makes two of them differ.
constexpr auto Omit = Data::ISaveable::IdField::Omit;

/// What a player earns, which leaves out the clock's marks, such as when the next free key is due.
nlohmann::json Earned(const Data::ISaveable& record) {
    // Compared as parsed JSON, so the order of members and the spacing do not matter. Text that
    // cannot be parsed gives a discarded value instead of an exception.
    return nlohmann::json::parse(record.EarnedJson(), nullptr, false);
}

const Data::ISaveable* LocalDataOrWarn(const SyncData& domain) {
    if (!domain.singleton()) Log::Warning("No singleton found for type: {}", domain.typeName);
    return domain.LocalData();
}

}  // namespace

SyncStatus CloudSaveSystem::GetSyncStatus() const {
    // The order ranks the answers: a conflict hides any trouble with the last read, and trouble
    // hides a mere lack of connection.
    if (saveState == CloudSaveState::Conflict) return SyncStatus::Conflict;
    if (trouble) return *trouble;
    const Services& services = Services::Get();
    const bool connected = Initialized() && services.signIn.IsSignedIn() && services.device.IsReachable();
    return connected && saveState == CloudSaveState::Success && !lastUploadFailed ? SyncStatus::Synced
                                                                                  : SyncStatus::Offline;
}

// A damaged document is not among these; `Receive` deals with it apart, because its text is kept
// and both sides still have to be weighed.
std::optional<SyncStatus> CloudSaveSystem::TroubleOf(const CloudDocument& answer) {
    using State = CloudDocument::State;
    if (answer.state == State::Refused) return SyncStatus::Refused;
    if (answer.state == State::Rejected) return SyncStatus::NotStored;
    if (answer.state == State::Untrusted) return SyncStatus::Untrusted;
    return std::nullopt;
}

void CloudSaveSystem::OnFrame() {
    const SyncStatus now = GetSyncStatus();
    // The new status is stored before the event goes out, and an unchanged one raises nothing.
    if (std::exchange(announcedStatus, now) != now) OnSyncStatusChanged(now);
    const bool reachable = Services::Get().device.IsReachable();
    // True only in the frame in which the network comes back; while it stays reachable, retrying
    // is left to `KeepTrying`.
    if (reachable && !std::exchange(wasReachable, reachable)) TryAgain();
    wasReachable = reachable;
    SendOnceNoted();
}

const SyncData* CloudSaveSystem::Find(std::string_view typeName) const {
    const auto found = std::ranges::find(allSaveables, typeName, &SyncData::typeName);
    return found == allSaveables.end() ? nullptr : &*found;
}

SyncData* CloudSaveSystem::Find(std::string_view typeName) {
    // The cast is sound because this overload runs only on a system that is not const itself.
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
    // Must be read before the state is set below. Changes go up ahead of the read only if the two
    // sides had already been compared; otherwise they might overwrite a cloud copy that nobody has
    // looked at.
    const bool compared = saveState == CloudSaveState::Success;
    // A conflict stands while the cloud is read again, and the player goes on seeing its newest state.
    if (saveState != CloudSaveState::Conflict) saveState = CloudSaveState::Initializing;
    // A call during a running load starts no second one and gets the handle of the first.
    if (!loading.IsRunning()) loading = Start(Load(compared));
    return loading;
}

Routine CloudSaveSystem::Load(bool uploadFirst) {
    // The read waits for uploads in flight, and then for the one started here, so that the
    // document that comes back already reflects them.
    co_await Until([&] { return uploading.empty(); });
    if (uploadFirst) Upload();
    co_await Until([&] { return uploading.empty(); });

    // Raised before the request goes out. Raised after it, an answer that came at once would be
    // overwritten, and the routine would wait for ever.
    awaitingItems = true;
    Services::Get().cloud.Load(playerId, Core::WhileAlive(*this, &CloudSaveSystem::Receive));
    co_await Until([&] { return !awaitingItems; });
}

Routine CloudSaveSystem::KeepTrying() {
    constexpr float kRetrySeconds = 10;
    while (true) {
        co_await RealSeconds(kRetrySeconds);
        // Cheap to call on every round: `TryAgain` returns at once when the sides are in step or a
        // load is already running.
        TryAgain();
    }
}

void CloudSaveSystem::TryAgain() {
    // A network that comes back while the profile loads waits for the start-up, which signs in once it is loaded.
    if (!profileLoaded || saveState == CloudSaveState::Success || loading.IsRunning() || Initializing() ||
        !Services::Get().device.IsReachable())
        return;
    if (Services::Get().signIn.IsSignedIn()) {
        LoadData();
    } else {
        // Set before the sign-in begins, so that it already stands however soon the sign-in is
        // answered.
        loadAfterSignIn = true;
        BeginSignIn();
    }
}

void CloudSaveSystem::Receive(const CloudDocument& document) {
    // Cleared ahead of the check for failure, or a failed read would leave `Load` waiting.
    awaitingItems = false;
    trouble = TroubleOf(document);
    // A failed read says nothing about the cloud's content, so the earlier copies, the fingerprint
    // and the save state all stay as they were.
    if (document.Failed()) return Log::Warning("Failed to load data: {}", document.error);

    // `ReadCloudCopies` fills in only the records that the new document names. Without this, a
    // record missing from it would keep its copy from the read before.
    ClearCloudCopies();
    const std::string fingerprint = document.Fingerprint();
    // Compared before the fingerprint is replaced, so that one damaged document, read again and
    // again, is logged once.
    const bool seenBefore = fingerprint == seenDocument;
    seenDocument = fingerprint;
    lastUploadFailed = false;
    // A document already marked as damaged is not read at all, since the second half is skipped.
    cloudDamaged = document.state == CloudDocument::State::Damaged || !ReadCloudCopies(document);
    if (cloudDamaged) {
        if (!seenBefore) Log::Warning("The cloud copy is damaged; a copy is kept on this device. {}", document.error);
        // While a conflict stands the cloud is read every few seconds, and the copies kept need not be read again.
        if (const std::string kept = playerId + '/' + fingerprint; kept != keptAside && KeepAside(document.text))
            keptAside = kept;
        // Reading may have stopped halfway, with some records filled in. Half a document must not
        // be taken for a whole one.
        ClearCloudCopies();
    }
    // Has to run while `sent` is still filled, because `CloudState` recognises this device's own
    // unanswered uploads by it.
    CheckWithLocals();
    // What went up unanswered is in the document that was just read, or it never arrived.
    if (!sent.empty()) {
        sent.clear();
        WriteSent();
    }
}

bool CloudSaveSystem::ReadCloudCopies(const CloudDocument& document) {
    // A reader keeps one of two members of the same name, and the other is lost without a word.
    if (Platform::HasRepeatedKey(document.text)) {
        Log::Warning("Failed to load data: the cloud copy names a member twice");
        return false;
    }
    for (const auto& [key, json] : document.items) {
        SyncData* domain = Find(key);
        try {
            if (!domain) {
                // An unknown key is passed over and does not count as damage.
                Log::Warning("No saveable type found for key: {}", key);
            } else if (!json.empty() && json != "null") {
                domain->cloudData = domain->serializer(json);
                // What a save on this device would keep aside as damaged is damage here too.
                if (domain->cloudData->WasDamaged()) throw std::invalid_argument("it holds values that cannot be used");
            }
        } catch (const std::invalid_argument& damage) {
            Log::Warning("Failed to load data: {}: {}", key, damage.what());
            // One bad record condemns the whole document, so a profile is never put together from
            // a part of it.
            return false;
        }
    }
    return true;
}

bool CloudSaveSystem::KeepAside(const std::string& text) const {
    const Services& services = Services::Get();
    const std::filesystem::path path = services.dataFolder.Path() / "Saves" / "Cloud" / (playerId + ".json");
    // One copy of each damaged document, however often it is read. Of one too large to read, its beginning.
    const std::string_view beginning = std::string_view(text).substr(0, Platform::Files::kMaxSize);
    // A folder that does not exist yet ends up here instead of throwing; the loop then runs over
    // nothing, and the copy counts as the first.
    std::error_code missing;
    std::vector<std::filesystem::path> copies;
    for (const auto& kept : std::filesystem::directory_iterator(path.parent_path(), missing)) {
        if (!kept.path().filename().string().starts_with(path.filename().string() + ".corrupt")) continue;
        if (Platform::Files::Read(kept.path()).text == beginning) return true;
        copies.push_back(kept.path());
    }
    const auto written = services.files.KeepCopy(path, beginning);
    if (written.Failed()) Log::Warning("Could not keep the damaged cloud copy: {}", written.error);
    // And of the last few at most: a network that answers every read with another sign-in page would fill the disk.
    constexpr std::size_t kCopies = 3;
    // `copies` holds the older ones only, without the one just written, so three of them already
    // mean one too many. Returning here for fewer also keeps the unsigned subtraction below from
    // wrapping round.
    if (written.Failed() || copies.size() < kCopies) return !written.Failed();
    const auto age = [](const std::filesystem::path& copy) {
        std::error_code gone;
        // A file that vanished in the meantime yields the earliest possible time instead of an
        // exception, and so sorts first.
        return std::filesystem::last_write_time(copy, gone);
    };
    std::ranges::sort(copies, {}, age);
    // Leaves two older copies beside the new one. With 3 older copies the loop removes index 0,
    // and with 5 it removes 0 to 2.
    for (std::size_t oldest = 0; oldest <= copies.size() - kCopies; ++oldest) Platform::Files::Remove(copies[oldest]);
    return true;
}

const CloudSaveSystem::Base* CloudSaveSystem::AgreedBase() const {
    // A base written for another player is no agreement for this one.
    return base && base->player == playerId ? &*base : nullptr;
}

CloudCopy CloudSaveSystem::CloudState() const {
    // Asked first, because `Receive` has emptied the copies of a damaged document, and it would
    // otherwise pass for a missing one.
    if (cloudDamaged) return CloudCopy::Damaged;
    const Records held = CloudRecords();
    if (held.empty()) return CloudCopy::Missing;
    if (const Base* agreed = AgreedBase(); agreed && agreed->document == seenDocument) return CloudCopy::Agreed;
    // Matched by the records themselves, not by fingerprint, and only as a whole: a cloud that
    // holds part of an upload and part of something else does not match.
    if (std::ranges::find(sent, held) != sent.end()) return CloudCopy::Sent;
    if (const Base* agreed = AgreedBase();
        agreed && std::ranges::find(agreed->earlier, seenDocument) != agreed->earlier.end())
        return CloudCopy::Earlier;
    return CloudCopy::Changed;
}

SyncFacts CloudSaveSystem::Facts(const Base* agreed, std::optional<CloudCopy> cloud) const {
    SyncFacts facts{.cloud = cloud};
    for (const SyncData& domain : allSaveables) {
        const Data::ISaveable* local = LocalDataOrWarn(domain);
        if (!local) continue;
        // Without an agreed base this is an empty iterator that must not be read; each use below
        // asks for `agreed` or `inBase` first.
        const auto inBase = agreed ? agreed->records.find(domain.typeName) : Records::const_iterator();
        SyncFacts::Record& record = facts.records[domain.typeName];
        record.inBase = agreed && inBase != agreed->records.end();
        record.inCloud = domain.cloudData != nullptr;
        // Compares only what was earned, so a differing clock mark alone does not set the two
        // sides apart.
        record.sameAsCloud = record.inCloud && Earned(*local) == Earned(*domain.cloudData);
        // A record with no loaded text passes; one with a loaded text has to match the agreed copy
        // exactly.
        const bool loadedAsAgreed = !domain.loaded || (record.inBase && inBase->second == *domain.loaded);
        const bool untouched = domain.LocalText() == domain.settled;
        const bool unchanged = agreed && loadedAsAgreed && untouched;
        // Beginning anew outranks being unchanged, but only while the record is untouched. Once
        // its text differs from the settled one it counts as played, even if it began anew.
        record.local = domain.anew && untouched ? LocalRecord::Anew
                       : unchanged              ? LocalRecord::Unchanged
                                                : LocalRecord::Played;
    }
    return facts;
}

void CloudSaveSystem::TakeBack(const Base& agreed, const std::set<std::string>& types) {
    for (const std::string& type : types) {
        // Each type has to be a known domain and stand in the agreed records, because neither this
        // lookup nor the next is checked.
        SyncData& domain = *Find(type);
        const std::string& text = agreed.records.find(type)->second;
        try {
            domain.singleton()->Synchronize(domain.serializer(text).get());
        } catch (const std::exception& damage) {
            Log::Warning("{} began anew, and the last sync's copy could not be taken back: {}", type, damage.what());
            // The record stays marked as begun anew, and the others are still taken back.
            continue;
        }
        Log::Warning("{} began anew; it is taken back as this device and the cloud last agreed on it", type);
        domain.loaded = text;
        // Taken from the record after it was synchronized, not from the agreed text, so that later
        // comparisons start from what the record itself writes.
        domain.settled = domain.LocalText();
        domain.anew = false;
    }
}

CloudSaveSystem::Records CloudSaveSystem::CloudRecords() const {
    Records held;
    for (const SyncData& domain : allSaveables) {
        if (domain.cloudData) held[domain.typeName] = domain.cloudData->ToJson(Omit);
    }
    return held;
}

void CloudSaveSystem::CheckWithLocals() {
    const CloudCopy cloud = CloudState();
    // Points into `base`, which `Agree` overwrites, so it must not be used after a call to that.
    const Base* agreed = AgreedBase();
    const SyncPlan plan = Decide(Facts(agreed, cloud));
    // Done before the verdict is carried out, so that what is queued below is the record taken
    // back and not the one begun anew.
    if (agreed) TakeBack(*agreed, plan.takeBack);
    switch (plan.verdict) {
        case Verdict::Keep:
            // The cloud holds what this device sent. A missing document is no agreement, nor is a copy from before the
            // last one: the device goes on from what it last agreed on, and fills the cloud again.
            if (cloud == CloudCopy::Sent) Agree(seenDocument, CloudRecords());
            // The document just read is the one that the next upload is meant to replace.
            replacing = seenDocument;
            saveState = CloudSaveState::Success;
            return QueueWhatTheCloudLacks();
        case Verdict::Adopt: return AdoptAndRestart();
        case Verdict::Ask: saveState = CloudSaveState::Conflict; return;
        // The save state is left as it is, so `TryAgain` will read the cloud again unless the
        // state is already a success.
        case Verdict::Wait: return;
    }
}

void CloudSaveSystem::AdoptCloud() {
    Records adopted;
    for (const SyncData& domain : allSaveables) {
        // Records that the cloud does not hold keep their local state and stay out of the
        // agreement.
        if (!domain.cloudData || !LocalDataOrWarn(domain)) continue;
        domain.singleton()->Synchronize(domain.cloudData.get());
        adopted[domain.typeName] = domain.cloudData->ToJson(Omit);
    }
    if (profile.tookOver) profile.tookOver();
    saveState = CloudSaveState::Success;
    cloudDamaged = false;
    // Comes after the records were synchronized, because `Agree` takes the local text as settled
    // for those not in `adopted`.
    Agree(seenDocument, adopted);
    // What the cloud lacks goes up, so that it holds a whole profile.
    queueSaving.clear();
    // The queue was emptied just before, since its entries date from before the cloud's records
    // were taken over.
    QueueWhatTheCloudLacks();
}

void CloudSaveSystem::AdoptAndRestart() {
    AdoptCloud();
    if (profile.restartScreens) profile.restartScreens();
}

void CloudSaveSystem::QueueWhatTheCloudLacks() {
    const Records held = CloudRecords();
    for (const SyncData& domain : allSaveables) {
        const auto inCloud = held.find(domain.typeName);
        const Data::ISaveable* local = domain.LocalData();
        // Compares the full text and not just what was earned, so a changed clock mark is sent up
        // too.
        if (local && (inCloud == held.end() || inCloud->second != domain.LocalText())) QueueSaveData(*local, false);
    }
}

void CloudSaveSystem::Agree(const std::string& document, const Records& records) {
    std::vector<std::string> earlier;
    // The history goes on only from this player's own base; after a change of player it starts
    // empty.
    if (const Base* last = AgreedBase()) {
        earlier = last->earlier;
        // The fingerprint of a document that was never filled is not remembered, so an empty cloud
        // cannot be mistaken for an earlier agreement.
        if (last->document != CloudDocument().Fingerprint()) earlier.push_back(last->document);
    }
    // A document agreed on again must not be listed as an earlier one as well.
    std::erase(earlier, document);
    // The oldest stand in front and go first: of 18 remembered documents the first 2 are dropped.
    if (earlier.size() > kEarlierAgreements) earlier.erase(earlier.begin(), earlier.end() - kEarlierAgreements);
    base = Base{.player = playerId, .document = document, .records = records, .earlier = std::move(earlier)};
    replacing = document;
    for (SyncData& domain : allSaveables) {
        const auto agreed = records.find(domain.typeName);
        domain.loaded = agreed == records.end() ? std::nullopt : std::optional(agreed->second);
        // The agreed text is taken where there is one, even if the local record differs from it.
        // Such a record then counts as played at the next comparison. Without an agreed text, the
        // local one is the starting point.
        domain.settled = domain.loaded.value_or(domain.LocalText());
        domain.anew = false;
    }
    WriteBase();
}

std::optional<CloudSaveSystem::Base> CloudSaveSystem::ReadBase() const {
    const Platform::FileResult file = SaveLoadSystem::ReadText(Services::Get().dataFolder.Path() / kBaseFile);
    // Quite usual before the first agreement, so it is not worth a warning.
    if (file.Missing()) return std::nullopt;
    const auto json = Platform::ParseJsonObject(file.text);
    try {
        if (!json) throw std::invalid_argument("not a JSON object");
        Base read{.player = json->at("player"), .document = json->at("document")};
        for (const auto& [type, record] : json->at("records").items()) read.records[type] = record.get<std::string>();
        // The only member that may be absent; any other one missing throws and discards the whole
        // base.
        read.earlier = json->value("earlier", std::vector<std::string>{});
        return read;
    } catch (const std::exception& damage) {
        Log::Warning("The record of the last sync cannot be read, so both sides count as changed: {}", damage.what());
        return std::nullopt;
    }
}

void CloudSaveSystem::WriteBase() const {
    nlohmann::json records = nlohmann::json::object();
    // Needs a base to be set, which `Agree` sees to before it calls this.
    for (const auto& [type, record] : base->records) records[type] = record;
    const nlohmann::json json{
        {"player", base->player}, {"document", base->document}, {"records", records}, {"earlier", base->earlier}};
    // It is as much of the profile as a save: without it, the next start would take both sides for changed.
    SaveLoadSystem::Instance().SaveText(Services::Get().dataFolder.Path() / kBaseFile, Platform::JsonText(json));
}

std::filesystem::path CloudSaveSystem::SentPath() { return Services::Get().dataFolder.Path() / kSentFile; }

void CloudSaveSystem::ReadSent() {
    const Platform::FileResult file = SaveLoadSystem::ReadText(SentPath());
    const auto json = Platform::ParseJsonObject(file.text);
    // Emptied before the text is read, so a missing or unreadable file leaves no uploads from
    // before.
    sent.clear();
    try {
        if (json) sent = json->at("uploads").get<std::vector<Records>>();
    } catch (const std::exception& damage) {
        Log::Warning("The record of the uploads in flight cannot be read: {}", damage.what());
    }
}

void CloudSaveSystem::WriteSent() const {
    const nlohmann::json json{{"uploads", sent}};
    SaveLoadSystem::Instance().SaveText(SentPath(), Platform::JsonText(json));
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
    // Either choice relies on the documents compared when the conflict arose, so without a
    // conflict there is nothing to choose between.
    if (saveState != CloudSaveState::Conflict) return Log::Warning("No conflict to resolve.");

    // Both choices start from an empty queue: the local side queues every record again, and the
    // cloud's side must not be overwritten by older entries.
    queueSaving.clear();
    if (local) {
        // The document that the player saw is the one to replace, and no other.
        replacing = seenDocument;
        for (const SyncData& domain : allSaveables) {
            // Every record goes up, not only those that differ, so that the cloud ends up with
            // this device's whole profile.
            if (const Data::ISaveable* record = LocalDataOrWarn(domain)) QueueSaveData(*record, true);
        }
        saveState = CloudSaveState::Success;
        cloudDamaged = false;
        return RestartUploadLoop();
    }
    // Does not restart the screens, unlike `AdoptAndRestart`.
    AdoptCloud();
}

}  // namespace Brindlecove::Persistence
