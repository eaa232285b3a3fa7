/*
 * Reads, replaces and extends files, and moves aside what stands in their way. Write fills a
 * temporary file beside the target and renames it over the target, so a reader meets either the
 * old contents or the new. Write and the Append that takes a path recover alike: when the first
 * try fails, MakeWay asks ObstacleAt what stands there, renames it to a free name from AsideOf,
 * and the step is tried once more.
 */
#include "platform/Files.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>

#include "platform/Descriptor.h"

namespace Brindlecove::Platform {

namespace fs = std::filesystem;

namespace {

FileResult Failure(const fs::path& path, std::string_view reason) {
    return FileResult::Failure(fmt::format("{}: {}", path.string(), reason));
}

FileResult SystemFailure(const fs::path& path) { return Failure(path, std::generic_category().message(errno)); }

/// False with `errno` set when not all of it could be written.
bool WriteAll(int file, std::string_view text) {
    // One call may take only part of the text: of 100 bytes it may take 60, and the next round
    // offers the other 40. A write interrupted by a signal gives -1 with EINTR, takes nothing off
    // and is repeated.
    while (!text.empty()) {
        const ssize_t count = write(file, text.data(), text.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) text.remove_prefix(count);
    }
    return true;
}

FileResult Fill(const fs::path& path, std::string_view text, bool flush) {
    // Should something other than a file turn up here all the same, the write fails rather than wait or go elsewhere.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
    if (!file || !WriteAll(file.Number(), text)) return SystemFailure(path);
    // Without this the rename could reach the disk before the contents do, and a power cut could
    // leave an empty or partial file under the final name.
    if (flush && fdatasync(file.Number()) != 0) return SystemFailure(path);
    return {};
}

FileResult Rename(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? FileResult{} : SystemFailure(to);
}

fs::path AsideOf(const fs::path& path) {
    std::string aside = path.string() + ".corrupt";
    std::error_code ignored;
    // symlink_status looks at a link itself, so a name held by a dangling link counts as taken.
    // With NAME.corrupt and NAME.corrupt-2 in use, the loop ends at NAME.corrupt-3.
    for (int number = 2; fs::symlink_status(aside, ignored).type() != fs::file_type::not_found; ++number) {
        aside = fmt::format("{}.corrupt-{}", path.string(), number);
    }
    return aside;
}

std::string Describe(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISREG(mode)) return "a file";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

std::optional<std::string> ObstacleAt(const fs::path& path, Files::Kind kind) {
    using Kind = Files::Kind;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return {};
    // For a file or a folder, a successful stat overwrites `info` with what the link leads to, so
    // the checks below judge the target. InPlace skips this, and the link itself is reported.
    if (S_ISLNK(info.st_mode) && kind != Kind::InPlace && stat(path.c_str(), &info) != 0) {
        if (errno == ELOOP) return "a loop of links";
        if (errno == ENOENT && kind == Kind::Folder) return "a link that leads nowhere";
        return {};
    }
    if (kind == Kind::Folder) return S_ISDIR(info.st_mode) ? std::nullopt : std::optional(Describe(info.st_mode));
    if (!S_ISREG(info.st_mode)) return Describe(info.st_mode);
    if (kind == Kind::File && static_cast<std::size_t>(info.st_size) > Files::kMaxSize)
        return "a file far larger than the game writes";
    return {};
}

}  // namespace

FileResult Files::Read(const fs::path& path) {
    // Opening a pipe would otherwise wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file) return errno == ENOENT ? FileResult{FileResult::Status::Missing} : SystemFailure(path);

    struct stat info {};
    // The open file is examined rather than its path, so what is checked is what gets read. A
    // folder can be opened for reading without an error and is refused here.
    if (fstat(file.Number(), &info) != 0 || !S_ISREG(info.st_mode)) return Failure(path, "not a regular file");

    FileResult result;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return SystemFailure(path);
        if (count > 0) result.text.append(buffer.data(), count);
        // Checked after each piece, so the text outgrows the limit by at most one buffer of 16384
        // bytes; exactly kMaxSize bytes still pass.
        if (result.text.size() > kMaxSize) return Failure(path, "too large");
    }
    return result;
}

FileResult Files::Write(const fs::path& path, std::string_view text) const {
    std::error_code ignored;  // Whatever keeps the folder from being made also fails the write, and is reported there.
    fs::create_directories(path.parent_path(), ignored);

    const fs::path temporary = path.string() + temporarySuffix;
    FileResult result = Fill(temporary, text, flush);
    // What stands there and is no plain file fails the write at once; it is moved aside, and the write goes on.
    if (result.Failed() && MakeWay(temporary, Kind::InPlace)) result = Fill(temporary, text, flush);
    if (!result.Failed()) result = Rename(temporary, path);
    if (result.Failed()) unlink(temporary.c_str());
    return result;
}

FileResult Files::Remove(const fs::path& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT ? FileResult{} : SystemFailure(path);
}

FileResult Files::SetAside(const fs::path& path) { return Rename(path, AsideOf(path)); }

std::optional<Files::Obstacle> Files::MakeWay(const fs::path& path, Kind kind) {
    std::optional<std::string> what = ObstacleAt(path, kind);
    if (!what) return {};
    // An obstacle is returned even when moving it failed, so a caller that must know looks at
    // `aside`.
    return Obstacle{.what = std::move(*what), .aside = SetAside(path)};
}

FileResult Files::KeepCopy(const fs::path& path, std::string_view text) const { return Write(AsideOf(path), text); }

FileResult Files::Append(const fs::path& path, std::string_view text) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK;
    std::optional<Descriptor> file(std::in_place, path, kFlags);
    if (!*file && MakeWay(path, Kind::InPlace)) file.emplace(path, kFlags);
    if (!*file) return SystemFailure(path);
    FileResult result = Append(file->Number(), text);
    if (result.Failed()) result.error = fmt::format("{}: {}", path.string(), result.error);
    return result;
}

FileResult Files::Append(int file, std::string_view text) {
    struct stat info {};
    if (fstat(file, &info) != 0) return FileResult::Failure(std::generic_category().message(errno));
    if (!S_ISREG(info.st_mode)) return FileResult::Failure("not a regular file");
    if (WriteAll(file, text)) return {};
    // Taken before ftruncate, which may set errno anew. If a file of 100 bytes grew to 125 before
    // the disk was full, it is cut back to 100.
    const std::string reason = std::generic_category().message(errno);
    // What the failed write left of the text is taken away again, so that the file ends where it did.
    if (ftruncate(file, info.st_size) != 0) return FileResult::Failure(reason + ", and part of it was left");
    return FileResult::Failure(reason);
}

}  // namespace Brindlecove::Platform
