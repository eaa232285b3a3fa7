/*
 * Finds files from the executable's own place and parses them as JSON, turning a missing file or a
 * parse failure into a runtime_error that carries the full path.
 */
#include "engine/Assets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Brindlecove::Engine {

std::filesystem::path AssetPath(const std::filesystem::path& relative) {
    // Worked out on the first call and kept for the process. An executable in /opt/game/bin tries
    // /opt/game/share/brindlecove, then falls back to /opt/game/bin/assets.
    static const std::filesystem::path folder = [] {
        const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const auto installed = bin.parent_path() / "share/brindlecove";
        return std::filesystem::exists(installed) ? installed : bin / "assets";
    }();
    return folder / relative;
}

nlohmann::json ReadJsonAsset(const std::filesystem::path& relative) {
    const auto path = AssetPath(relative);
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("Missing asset: {}", path.string()));
    try {
        return nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace Brindlecove::Engine
