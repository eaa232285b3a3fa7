#include "persistence/SaveLoadSystem.h"

#include "data/GuardianPlayerData.h"
#include "persistence/CloudSaveSystem.h"
#include "persistence/FileDataService.h"
#include "platform/Json.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

namespace fs = std::filesystem;
using Platform::FileResult;
using Platform::Files;
using Platform::Services;

namespace {

/// A disk that failed once may answer the next time.
constexpr int kReadAttempts = 3;

/// The name under which a unit writes down the preferences.
constexpr std::string_view kPreferences = "preferences.json";

/// A guardian's wounds are saved at every hit, and waiting for the disk each time would cost frames. Its defeat waits.
bool IsMidFight(const Data::ISaveable& data) {
    const auto* guardian = dynamic_cast<const Data::GuardianPlayerData*>(&data);
    return guardian && guardian->damageProgress > 0;
}

/// Moves aside what stands in the place of a save or its folder and could never be one, so that saving can go on.
void MakeWay(const fs::path& path, Files::Kind kind) {
    const auto obstacle = Files::MakeWay(path, kind);
    // One that cannot be moved stops the save that needs its place, which says so.
    if (obstacle && !obstacle->aside.Failed())
        Log::Warning("{} was {}, which cannot hold a save, and is moved aside", path.string(), obstacle->what);
}

/// A record's type, or the name of another file.
std::string TypeOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
    return (folder.parent_path().filename() == "Saves" ? folder.filename() : path.filename()).string();
}

/// A name that a unit could have written: a record's own file, "Saves/<type>/<id>.json", and nothing else.
bool IsSaveName(const fs::path& name) {
    const std::vector<fs::path> parts(name.begin(), name.end());
    return parts.size() == 3 && parts[0] == "Saves" && parts[1] != "." && parts[1] != ".." &&
           parts[2].extension() == ".json";
}

}  // namespace

void SaveLoadSystem::OnCreated() {
    PersistentSingleton::OnCreated();
    const Services& services = Services::Get();
    dataService = std::make_unique<FileDataService>(&serializer, services.dataFolder.Path(), services.files);
    FinishUnit();
}

void SaveLoadSystem::OnFrame() {
    WriteOn();
    if ((pending.empty() && !heldWaiting) || (secondsToRetry -= Time().realDelta) > 0) return;
    secondsToRetry = kRetrySeconds;
    Retry();
}

void SaveLoadSystem::OnTeardown() {
    Settle();
    PersistentSingleton::OnTeardown();
}

void SaveLoadSystem::Settle() {
    do {
        Finish();
        WriteOn();
    } while (writing.Started());
}

fs::path SaveLoadSystem::UnitPath() { return Services::Get().dataFolder.Path() / "saves-in-progress.json"; }

fs::path SaveLoadSystem::PathOf(std::string_view typeName, const std::string& id) {
    const fs::path saves = Services::Get().dataFolder.Path() / "Saves", folder = saves / typeName;
    std::error_code error;  // What still stands in the way shows again, with the file's name, when the file is used.
    if (!fs::create_directories(folder, error) && error) {
        for (const fs::path& each : {saves, folder}) MakeWay(each, Files::Kind::Folder);
        fs::create_directories(folder, error);
    }
    return folder / (id + ".json");
}

void SaveLoadSystem::Save(const Data::ISaveable& data) {
    const fs::path path = PathOf(data.TypeName(), data.Id());
    if (openUnits > 0 || IsHeld(path))
        Hold({path, serializer.Serialize(&data), !IsMidFight(data)});
    else if (IsMidFight(data))
        WriteLater(path, serializer.Serialize(&data), false);
    else
        Write(path, serializer.Serialize(&data), Services::Get().files);
    if (CloudSaveSystem& cloud = CloudSaveSystem::Instance(); cloud.Initialized()) cloud.QueueSaveData(data, false);
}

void SaveLoadSystem::SaveText(const fs::path& path, std::string text) { WriteLater(path, std::move(text), true); }

bool SaveLoadSystem::IsWriting(const fs::path& path) {
    WriteOn();
    // A virtual clock would outrun any disk, so there the frame waits for it, and a replay goes the same way each time.
    if (Services::Get().calendar.IsVirtual()) Settle();
    return IsOnItsWay(path);
}

FileResult SaveLoadSystem::ReadText(const fs::path& path) {
    MakeWay(path, Files::Kind::File);
    return Files::Read(path);
}

void SaveLoadSystem::Write(const fs::path& path, std::string text, const Files& files) {
    // This is the newest state of the file, and two writes of one file never cross.
    Unqueue(path);
    if (IsWritingBeside(path)) Finish();
    if (unreadable.contains(path)) {
        pending[path] = std::move(text);
        return;
    }
    const FileResult result = files.Write(path, text);
    Written(path, std::move(text), result);
}

void SaveLoadSystem::Written(const fs::path& path, std::string text, const FileResult& result) {
    if (!result.Failed()) {
        pending.erase(path);
        return;
    }
    // That is said once, and not again at every coin.
    if (!pending.contains(path)) Log::Warning("Could not save {}: {}", TypeOf(path), result.error);
    pending[path] = std::move(text);
}

void SaveLoadSystem::OpenUnit() {
    // What a unit changes in the preferences must not reach the disk before the rest of it.
    if (openUnits++ == 0) Services::Get().preferences.Hold(true);
}

void SaveLoadSystem::CloseUnit() {
    if (--openUnits == 0) WriteHeld();
}

bool SaveLoadSystem::IsHeld(const fs::path& path) const {
    return std::ranges::find(held, path, &Held::path) != held.end();
}

void SaveLoadSystem::WriteLater(const fs::path& path, std::string text, bool flush) {
    Unqueue(path);
    later.push_back({path, std::move(text), flush});
    WriteOn();
}

void SaveLoadSystem::Unqueue(const fs::path& path) {
    std::erase_if(later, [&](const Held& file) { return file.path == path; });
}

void SaveLoadSystem::WriteOn() {
    if (writing.Busy()) return;
    Finish();
    while (!later.empty() && !writing.Started()) {
        Held next = std::move(later.front());
        later.erase(later.begin());
        // Unflushed, the wounds survive a crash of the game if not a power cut, and the next hit writes them anew.
        if (unreadable.contains(next.path))
            pending[next.path] = std::move(next.text);
        else
            writing.Start(next.flush ? Services::Get().files : Files(false), next.path, std::move(next.text));
    }
}

void SaveLoadSystem::Finish() {
    if (writing.Started()) Written(writing.Path(), writing.Text(), writing.Finish());
}

void SaveLoadSystem::Hold(Held record) {
    // The unit holds the newest state now: nothing older may land after it, from beside the game or from a retry.
    Unqueue(record.path);
    if (IsWritingBeside(record.path)) Finish();
    pending.erase(record.path);
    const auto same = std::ranges::find(held, record.path, &Held::path);
    if (same == held.end())
        held.push_back(std::move(record));
    else
        *same = std::move(record);
}

void SaveLoadSystem::WriteHeld() {
    Platform::Preferences& preferences = Services::Get().preferences;
    heldPreferences |= preferences.HasChanges();
    // One that is not written over waits, as it would have alone.
    std::erase_if(held, [&](Held& record) {
        if (!unreadable.contains(record.path)) return false;
        pending[record.path] = std::move(record.text);
        return true;
    });
    const auto wait = [&](const std::string& why) {
        if (!std::exchange(heldWaiting, true)) Log::Warning("{}", why);
        preferences.Hold(heldPreferences);
    };

    // A single file is replaced whole anyway.
    const std::size_t files = held.size() + (heldPreferences ? 1 : 0);
    if (files > 1) {
        nlohmann::json unit = nlohmann::json::object();
        const fs::path folder = Services::Get().dataFolder.Path();
        for (const Held& record : held) unit[record.path.lexically_relative(folder).generic_string()] = record.text;
        if (heldPreferences) unit[kPreferences] = preferences.Text();
        const FileResult result = Services::Get().files.Write(UnitPath(), Platform::JsonText(unit));
        if (result.Failed()) return wait(fmt::format("Could not save {} files together: {}", files, result.error));
    }
    // Once the unit is written down, the order no longer matters to a crash; it still gives before it marks as given.
    std::string failure;
    for (const Held& record : held) {
        const FileResult result = (record.flush ? Services::Get().files : Files(false)).Write(record.path, record.text);
        if (result.Failed() && failure.empty())
            failure = fmt::format("Could not save {}: {}", TypeOf(record.path), result.error);
    }
    if (heldPreferences && !preferences.WriteNow() && failure.empty()) failure = "Could not save the preferences";
    // The next start finishes from what is written down.
    if (!failure.empty()) return wait(failure);

    if (Files::Remove(UnitPath()).Failed()) Log::Warning("Could not remove {}", UnitPath().string());
    if (std::exchange(heldWaiting, false)) Log::Info("Saved {} files together again", files);
    held.clear();
    heldPreferences = false;
    preferences.Hold(false);
}

void SaveLoadSystem::FinishUnit() {
    const fs::path path = UnitPath();
    const FileResult file = Files::Read(path);
    if (file.Missing()) return;

    const auto unit = file.Failed() ? std::nullopt : Platform::ParseJsonObject(file.text);
    const auto isRecord = [](const auto& entry) {
        return (IsSaveName(entry.key()) || entry.key() == kPreferences) && entry.value().is_string();
    };
    if (!unit || !std::ranges::all_of(unit->items(), isRecord)) {
        Log::Warning("Saves that were cut short while written together cannot be finished, and are kept: {}",
                     path.string());
        Files::SetAside(path);
        return;
    }
    const fs::path folder = Services::Get().dataFolder.Path();
    Platform::Preferences& preferences = Services::Get().preferences;
    for (const auto& [name, text] : unit->items()) {
        if (name == kPreferences)
            preferences.Adopt(text.get<std::string>());
        else
            held.push_back({folder / name, text.get<std::string>(), true});
    }
    preferences.Hold(true);
    Log::Info("Finishing {} saves that were cut short", unit->size());
    WriteHeld();
}

void SaveLoadSystem::Retry() {
    if (heldWaiting && openUnits == 0) WriteHeld();
    for (auto entry = pending.begin(); entry != pending.end();) {
        const auto& [path, text] = *entry;
        // A newer state is on its way beside the game.
        if (IsOnItsWay(path)) {
            ++entry;
            continue;
        }
        // What stood in the place of an unreadable save has been taken away.
        if (unreadable.contains(path) && Files::Read(path).Missing()) unreadable.erase(path);
        const bool written = !unreadable.contains(path) && !Services::Get().files.Write(path, text).Failed();
        if (written) Log::Info("Saved {} again", TypeOf(path));
        entry = written ? pending.erase(entry) : std::next(entry);
    }
}

void SaveLoadSystem::Read(Data::ISaveable& record, const std::string& id) {
    Settle();
    const fs::path path = PathOf(record.TypeName(), id);
    const FileResult file = Files::Read(path);
    if (file.Missing()) throw std::runtime_error("Save file not found: " + path.string());
    if (file.Failed()) throw std::runtime_error(file.error);

    serializer.Populate(file.text, record);
    record.SetId(id);
    CloudSaveSystem::Instance().RememberLoaded(record);
}

bool SaveLoadSystem::TryRead(Data::ISaveable& record, const std::string& id) {
    Settle();
    const fs::path path = PathOf(record.TypeName(), id);
    // A write that has not gone through yet holds a newer state than the file, alone or in a unit.
    if (const auto inUnit = std::ranges::find(held, path, &Held::path); inUnit != held.end())
        return Populate(record, id, path, inUnit->text);
    const auto waiting = pending.find(path);
    if (waiting != pending.end() && !unreadable.contains(path)) return Populate(record, id, path, waiting->second);
    const bool wasWaiting = waiting != pending.end();

    FileResult file = ReadText(path);
    for (int attempt = 1; attempt < kReadAttempts && file.Failed(); ++attempt) file = Files::Read(path);
    if (file.Failed()) {
        unreadable.insert(path);
        Log::Warning("Could not read a save; it is left as it is, and this progress is not saved: {}", file.error);
        return wasWaiting && Populate(record, id, path, waiting->second);
    }

    unreadable.erase(path);
    if (file.Missing()) return wasWaiting && Populate(record, id, path, waiting->second);
    // The file that can be read again holds the progress from before; what was played without it cannot be joined.
    if (wasWaiting) pending.erase(waiting);
    return Populate(record, id, path, file.text);
}

bool SaveLoadSystem::Populate(Data::ISaveable& record, const std::string& id, const fs::path& path,
                              const std::string& text) {
    try {
        serializer.Populate(text, record);
    } catch (const std::invalid_argument& damage) {
        if (Files::SetAside(path).Failed()) unreadable.insert(path);
        Log::Warning("The save {} is corrupt; it is kept, and a new one begins. {}", path.string(), damage.what());
        return false;
    }
    if (record.WasDamaged()) {
        // The file is mended where it is, and what could not be used is kept as the file was.
        if (Services::Get().files.KeepCopy(path, text).Failed()) unreadable.insert(path);
        Log::Warning("The save {} held values that could not be used; those start anew, and a copy is kept",
                     path.string());
    }
    record.SetId(id);
    // What was mended is no longer what was played, so the sync does not count it as progress.
    if (!record.WasDamaged()) CloudSaveSystem::Instance().RememberLoaded(record);
    return true;
}

bool SaveLoadSystem::Contains(std::string_view typeName, const std::string& id) {
    Settle();
    // What cannot even be looked at may well be there.
    std::error_code ignored;
    const fs::path path = PathOf(typeName, id);
    return pending.contains(path) || IsHeld(path) ||
           fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

void SaveLoadSystem::Remove(std::string_view typeName, const std::string& id) {
    // Or a write on its way would bring the file back.
    Settle();
    const fs::path path = PathOf(typeName, id);
    if (const FileResult result = Files::Remove(path); result.Failed()) throw std::runtime_error(result.error);
    unreadable.erase(path);
    pending.erase(path);
    std::erase_if(held, [&](const Held& record) { return record.path == path; });
}

}  // namespace Brindlecove::Persistence
