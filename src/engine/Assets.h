#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace Brindlecove::Engine {

/// Where a built asset lies. Assets are found from the executable, whatever the working folder.
std::filesystem::path AssetPath(const std::filesystem::path& relative);

/// Reads a JSON asset. Throws with the file's name when it is missing or malformed.
nlohmann::json ReadJsonAsset(const std::filesystem::path& relative);

}  // namespace Brindlecove::Engine
