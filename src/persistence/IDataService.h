#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/GameData.h"

namespace Brindlecove::Persistence {

/// A shelf of named snapshots, apart from the profile's own saves.
class IDataService {
public:
    virtual ~IDataService() = default;

    virtual void Save(const Data::GameData& data, bool overwrite = true) = 0;
    virtual std::optional<Data::GameData> Load(const std::string& name) = 0;
    virtual void Delete(const std::string& name) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<std::string> ListSaves() = 0;
};

}  // namespace Brindlecove::Persistence
