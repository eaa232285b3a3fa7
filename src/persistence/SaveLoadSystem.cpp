#include "persistence/SaveLoadSystem.h"

#include "data/GuardianPlayerData.h"
#include "persistence/CloudSaveSystem.h"
#include "persistence/FileDataService.h"
#include "platform/Services.h"

namespace Brindlecove::Persistence {

namespace fs = std::filesystem;
using Platform::FileResult;
using Platform::Files;
using Platform::Services;

namespace {

/// A guardian's wounds are saved at every hit, and waiting for the disk each time would cost frames. Its defeat waits.
bool IsMidFight(const Data::ISaveable& data) {
    const auto* guardian = dynamic_cast<const Data::GuardianPlayerData*>(&data);
    return guardian && guardian->damageProgress > 0;
}

}  // namespace

void SaveLoadSystem::OnCreated() {
    PersistentSingleton::OnCreated();
    const Services& services = Services::Get();
    dataService = std::make_unique<FileDataService>(&serializer, services.dataFolder.Path(), services.files);
}

fs::path SaveLoadSystem::PathOf(std::string_view typeName, const std::string& id) {
    const fs::path folder = Services::Get().dataFolder.Path() / "Saves" / typeName;
    std::error_code ignored;  // It shows again, with the file's name, when the file is used.
    fs::create_directories(folder, ignored);
    return folder / (id + ".json");
}

void SaveLoadSystem::Save(const Data::ISaveable& data) {
    Write(data);
    if (CloudSaveSystem& cloud = CloudSaveSystem::Instance(); cloud.Initialized()) cloud.QueueSaveData(data, false);
}

void SaveLoadSystem::Write(const Data::ISaveable& data) {
    const fs::path path = PathOf(data.TypeName(), data.Id());
    if (unreadable.contains(path)) return;

    const Files files = IsMidFight(data) ? Files(false) : Services::Get().files;
    const FileResult result = files.Write(path, serializer.Serialize(&data));
    if (!result.Failed()) {
        failing.erase(path);
    } else if (failing.insert(path).second) {
        Log::Warning("Could not save {}: {}", data.TypeName(), result.error);
    }
}

void SaveLoadSystem::Read(Data::ISaveable& record, const std::string& id) {
    const fs::path path = PathOf(record.TypeName(), id);
    const FileResult file = Files::Read(path);
    if (file.Missing()) throw std::runtime_error("Save file not found: " + path.string());
    if (file.Failed()) throw std::runtime_error(file.error);

    serializer.Populate(file.text, record);
    record.SetId(id);
    CloudSaveSystem::Instance().RememberLoaded(record);
}

bool SaveLoadSystem::TryRead(Data::ISaveable& record, const std::string& id) {
    const fs::path path = PathOf(record.TypeName(), id);
    unreadable.erase(path);
    if (!Contains(record.TypeName(), id)) return false;
    try {
        Read(record, id);
        return true;
    } catch (const std::invalid_argument& damage) {
        if (Files::SetAside(path).Failed()) unreadable.insert(path);
        Log::Warning("The save {} is corrupt; it is kept, and a new one begins. {}", path.string(), damage.what());
    } catch (const std::runtime_error& error) {
        unreadable.insert(path);
        Log::Warning("Could not read a save; it is left as it is, and this progress is not saved: {}", error.what());
    }
    return false;
}

bool SaveLoadSystem::Contains(std::string_view typeName, const std::string& id) {
    // What cannot even be looked at may well be there.
    std::error_code ignored;
    return fs::symlink_status(PathOf(typeName, id), ignored).type() != fs::file_type::not_found;
}

void SaveLoadSystem::Remove(std::string_view typeName, const std::string& id) {
    const fs::path path = PathOf(typeName, id);
    if (const FileResult result = Files::Remove(path); result.Failed()) throw std::runtime_error(result.error);
    unreadable.erase(path);
}

}  // namespace Brindlecove::Persistence
