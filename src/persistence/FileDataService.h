#pragma once

#include <filesystem>

#include "persistence/IDataService.h"
#include "persistence/ISerializer.h"
#include "platform/Files.h"

namespace Brindlecove::Persistence {

/// Keeps each snapshot as `<name>.json` directly in one folder. A name that is blank or holds a path, a snapshot that
/// is missing and one that must not be overwritten throw; trouble with the disk only goes to the `Logger`.
class FileDataService final : public IDataService {
public:
    FileDataService(const ISerializer* serializer, std::filesystem::path folder, Platform::Files files);

    void Save(const Data::GameData& data, bool overwrite = true) override;
    std::optional<Data::GameData> Load(const std::string& name) override;
    void Delete(const std::string& name) override;
    /// Every file of the folder, snapshot or not.
    void DeleteAll() override;
    std::vector<std::string> ListSaves() override;

private:
    std::filesystem::path PathOf(const std::string& name) const;
    std::vector<std::filesystem::path> AllFiles() const;

    const ISerializer* serializer;
    std::filesystem::path folder;
    Platform::Files files;
};

}  // namespace Brindlecove::Persistence
