#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace Brindlecove::Platform {

namespace fs = std::filesystem;

namespace {

/// A folder that the environment names, unless the name is empty or relative: that would depend on where the game was
/// started from, and a start from elsewhere would show a new profile.
std::optional<fs::path> Named(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return {};
    return value;
}

fs::path DefaultFolder() {
    if (const auto data = Named("XDG_DATA_HOME")) return *data / "brindlecove";
    if (const auto home = Named("HOME")) return *home / ".local/share/brindlecove";
    throw std::runtime_error("There is no home folder to keep the saves in; name one with --data-dir");
}

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), reason));
}

fs::path Make(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Refuse(folder, error.message());
    return fs::absolute(folder);
}

}  // namespace

DataFolder::DataFolder(const fs::path& wanted)
    : path(Make(wanted.empty() ? DefaultFolder() : wanted)), lock(path / "brindlecove.lock", O_RDWR | O_CREAT) {
    if (!lock || access(path.c_str(), W_OK) != 0) Refuse(path, std::generic_category().message(errno));
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Refuse(path, "the game is already running on it");
    }
}

}  // namespace Brindlecove::Platform
