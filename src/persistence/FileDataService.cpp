/*
 * Turns a snapshot's name into a file path and moves its balances between `GameData` and JSON
 * text. Saving, loading and deleting by name all go through `PathOf`, so a bad name throws before
 * the disk is touched. Listing and clearing start from `AllFiles` instead, and disk errors end in
 * `Report`.
 */
#include "persistence/FileDataService.h"

#include <fmt/format.h>
#include <strings.h>

#include "core/Logger.h"
#include "data/InventoryData.h"
#include "platform/Json.h"

namespace Brindlecove::Persistence {

namespace fs = std::filesystem;
using Platform::FileResult;
using Platform::Files;

namespace {

// An empty error means success, so callers pass on each result without testing it first.
void Report(std::string_view prefix, std::string_view name, std::string_view error) {
    if (!error.empty()) Core::Logger::LogError(fmt::format("FileDataService.{} '{}': {}", prefix, name, error));
}

}  // namespace

// The serializer is kept as a bare pointer and not owned, so it must outlive this object.
FileDataService::FileDataService(const ISerializer* serializer, fs::path folder, Files files)
    : serializer(serializer), folder(std::move(folder)), files(std::move(files)) {
    if (!serializer) throw std::invalid_argument("serializer");
}

void FileDataService::Save(const Data::GameData& data, bool overwrite) {
    const fs::path path = PathOf(data.Name);
    if (!overwrite && fs::exists(path)) throw std::runtime_error(fmt::format("Save '{}' already exists.", data.Name));

    // Balances are written the way every other record writes them.
    Data::InventoryData balances;
    balances.Currencies = data.Currencies;
    // The serializer's text is parsed again to lift out just `Currencies`; if that key is absent,
    // `at` throws and nothing is written.
    const auto written = nlohmann::ordered_json::parse(serializer->Serialize(&balances));
    const nlohmann::ordered_json snapshot{{"Name", data.Name}, {"Currencies", written.at("Currencies")}};
    Report("Save: I/O error saving", data.Name, files.Write(path, Platform::JsonText(snapshot)).error);
}

std::optional<Data::GameData> FileDataService::Load(const std::string& name) {
    const FileResult file = Files::Read(PathOf(name));
    // Thrown outside the `try`, so a missing file reaches the caller, while an unreadable or
    // malformed one is logged and gives `nullopt`.
    if (file.Missing()) throw std::runtime_error(fmt::format("Save file not found for '{}'.", name));
    try {
        if (file.Failed()) throw std::runtime_error(file.error);
        // The name comes from the argument; the `Name` stored in the file is not consulted.
        return Data::GameData{name, serializer->Deserialize<Data::InventoryData>(file.text).Currencies};
    } catch (const std::exception& error) {
        Report("Load: error loading", name, error.what());
        return std::nullopt;
    }
}

void FileDataService::Delete(const std::string& name) {
    Report("Delete: I/O error deleting", name, Files::Remove(PathOf(name)).error);
}

void FileDataService::DeleteAll() {
    for (const fs::path& path : AllFiles()) {
        Report("DeleteAll: I/O error deleting", path.filename().string(), Files::Remove(path).error);
    }
}

std::vector<std::string> FileDataService::ListSaves() {
    std::vector<std::string> names;
    for (const fs::path& path : AllFiles()) {
        // Only the last extension is dropped: `a.b.json` is listed as `a.b`.
        if (strcasecmp(path.extension().c_str(), ".json") == 0) names.push_back(path.stem());
    }
    return names;
}

fs::path FileDataService::PathOf(const std::string& name) const {
    // An empty name also gives `npos`, so one test covers both empty and blank.
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw std::invalid_argument("Save name cannot be null or empty.");
    }
    if (name.find('/') != std::string::npos) throw std::invalid_argument("Save name cannot be a path.");
    return folder / (name + ".json");
}

std::vector<fs::path> FileDataService::AllFiles() const {
    std::vector<fs::path> paths;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty list. Subfolders are
    // neither listed nor entered.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) paths.push_back(entry.path());
    }
    return paths;
}

}  // namespace Brindlecove::Persistence
