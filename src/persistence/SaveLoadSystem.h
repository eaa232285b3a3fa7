#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "core/Singleton.h"
#include "persistence/IDataService.h"
#include "persistence/IPersistence.h"
#include "persistence/JsonSerializer.h"

namespace Brindlecove::Persistence {

/// The store of the player's records, each in a file `Saves/<type>/<id>.json` of the data folder. It keeps no record
/// itself: every save writes the whole file, and tells the cloud sync about it while a player is signed in.
class SaveLoadSystem : public Core::PersistentSingleton<SaveLoadSystem>, public IPersistence {
public:
    void OnCreated() override;

    void Save(const Data::ISaveable& data) override;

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
    void Write(const Data::ISaveable& data);

    JsonSerializer serializer;
    std::unique_ptr<IDataService> dataService;
    /// Files that may hold the player's progress although they could not be loaded. They are not written over.
    std::set<std::filesystem::path> unreadable;
    /// Files whose last write failed. That is said once, and not again at every coin.
    std::set<std::filesystem::path> failing;
};

}  // namespace Brindlecove::Persistence
