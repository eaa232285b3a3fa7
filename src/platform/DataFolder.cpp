#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/Files.h"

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

bool CanWrite(const fs::path& folder) { return access(folder.c_str(), W_OK) == 0; }

/// Opens the lock where it stands, after moving aside what could never be one. In a folder that cannot be written, the
/// lock that an earlier start left still keeps a second game out.
Descriptor OpenLock(const fs::path& folder, std::string& movedAside) {
    const fs::path path = folder / "brindlecove.lock";
    if (const auto obstacle = Files::MakeWay(path, Files::Kind::InPlace); obstacle && !obstacle->aside.Failed())
        movedAside =
            fmt::format("{} was {}, which cannot be the lock, and is moved aside", path.string(), obstacle->what);
    const int mode = CanWrite(folder) ? O_RDWR | O_CREAT : O_RDONLY;
    return {path, mode | O_NOFOLLOW | O_NONBLOCK};
}

}  // namespace

DataFolder::DataFolder(const fs::path& wanted)
    : path(Make(wanted.empty() ? DefaultFolder() : wanted)), lock(OpenLock(path, movedAside)) {
    // Without a lock, a folder that can be written could take two games' saves at once.
    const int failure = errno;
    if (!lock && CanWrite(path)) Refuse(path, std::generic_category().message(failure));
    if (lock && flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Refuse(path, "the game is already running on it");
    }
}

}  // namespace Brindlecove::Platform
