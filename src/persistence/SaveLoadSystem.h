#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "core/Singleton.h"
#include "persistence/IDataService.h"
#include "persistence/IPersistence.h"
#include "persistence/JsonSerializer.h"
#include "platform/Files.h"

namespace Brindlecove::Persistence {

/// The store of the player's records, each in a file `Saves/<type>/<id>.json` of the data folder. It keeps no record
/// itself: every save writes the whole file, and tells the cloud sync about it while a player is signed in. A write
/// that fails is tried again every few seconds, until the disk has room or the folder can be written again.
class SaveLoadSystem : public Core::PersistentSingleton<SaveLoadSystem>, public IPersistence {
public:
    static constexpr float kRetrySeconds = 2;

    void OnCreated() override;
    void OnFrame() override;

    void Save(const Data::ISaveable& data) override;
    /// Writes a file of the data folder that is no record but must reach the disk as surely, such as the sync's notes.
    void SaveText(const std::filesystem::path& path, std::string text);

    /// Whether some of the player's progress is not reaching the disk.
    bool IsFailing() const { return !pending.empty() || !unreadable.empty(); }

    /// Makes the type's folder when it is missing.
    template <class T>
    static std::filesystem::path GetPath(const std::string& id) {
        return PathOf(T::kTypeName, id);
    }

private:
    static std::filesystem::path PathOf(std::string_view typeName, const std::string& id);

    void Read(Data::ISaveable& record, const std::string& id) override;
    bool TryRead(Data::ISaveable& record, const std::string& id) override;
    bool Contains(std::string_view typeName, const std::string& id) override;
    void Remove(std::string_view typeName, const std::string& id) override;
    void Write(const std::filesystem::path& path, std::string text, const Platform::Files& files);
    void Retry();
    /// Fills the record from the text of its file, and keeps a copy of a file that it could not use whole.
    bool Populate(Data::ISaveable& record, const std::string& id, const std::filesystem::path& path,
                  const std::string& text);

    JsonSerializer serializer;
    std::unique_ptr<IDataService> dataService;
    /// Files that may hold the player's progress although they could not be read. They are not written over.
    std::set<std::filesystem::path> unreadable;
    /// What could not be written yet, by file: always the newest state of its record.
    std::map<std::filesystem::path, std::string> pending;
    float secondsToRetry = kRetrySeconds;
};

}  // namespace Brindlecove::Persistence
