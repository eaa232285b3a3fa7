#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Brindlecove::Platform {

/// How reading or writing a file ended, here or in the cloud. A file that is not there and one that could not be read
/// are told apart, because only the first may be replaced by a new one.
struct FileResult {
    enum class Status { Done, Missing, Failed };

    Status status = Status::Done;
    std::string text;
    std::string error;

    static FileResult Failure(std::string error) { return {.status = Status::Failed, .error = std::move(error)}; }
    bool Missing() const { return status == Status::Missing; }
    bool Failed() const { return status == Status::Failed; }
};

/// Reads and replaces small files whole. A crash or a full disk leaves the old file or the new one, never a mixture.
class Files {
public:
    /// Far more than the game ever writes. Anything larger is refused before it fills the memory.
    static constexpr std::size_t kMaxSize = 16 << 20;
    /// How long a write that failed waits before it is tried again. A full or read-only disk is seldom mended sooner,
    /// and trying at every frame would only keep the disk and the processor busy.
    static constexpr float kRetrySeconds = 2;

    /// What the game keeps at a path. Some files are opened where they stand, such as its own temporary files and the
    /// lock, so that there even a link is in the way: going through it would change whatever it leads to.
    enum class Kind { File, Folder, InPlace };
    /// Something that stood where the game keeps a file or a folder, and could never be one.
    struct Obstacle {
        /// Such as "a pipe".
        std::string what;
        /// How moving it aside went.
        FileResult aside;
    };

    /// Without `flush` a write survives a crash of the game, but not a power cut. Programs that write to the same
    /// folder at the same time each need a `temporarySuffix` of their own.
    explicit Files(bool flush = true, std::string temporarySuffix = ".tmp")
        : flush(flush), temporarySuffix(std::move(temporarySuffix)) {}

    static FileResult Read(const std::filesystem::path& path);
    /// Makes the file's folder when it is missing.
    FileResult Write(const std::filesystem::path& path, std::string_view text) const;
    static FileResult Remove(const std::filesystem::path& path);
    /// Renames a damaged file to the first free one of "NAME.corrupt", "NAME.corrupt-2", ...
    static FileResult SetAside(const std::filesystem::path& path);
    /// Sets aside what stands at the path if it can never be that kind of thing. For a file that is a folder, a pipe,
    /// a device, a loop of links, or a file far larger than the game writes; for a folder, anything but a folder or a
    /// link to one; for a file opened in place, anything but a plain file. What cannot even be looked at is left alone,
    /// and so is a link that leads nowhere in place of a file, since writing the file replaces it. Nothing when nothing
    /// was in the way.
    static std::optional<Obstacle> MakeWay(const std::filesystem::path& path, Kind kind);
    /// Writes what a damaged file held to the first free one of those names, and leaves the file where it is.
    FileResult KeepCopy(const std::filesystem::path& path, std::string_view text) const;

    /// Adds to the end of a regular file, made when it is missing, and never waits for a reader as a pipe would. What
    /// stands in its place and is no plain file is moved aside first. The text goes in whole or not at all, so a full
    /// disk leaves no torn line.
    static FileResult Append(const std::filesystem::path& path, std::string_view text);
    /// The same, to a file that is open already.
    static FileResult Append(int file, std::string_view text);

private:
    bool flush;
    std::string temporarySuffix;
};

}  // namespace Brindlecove::Platform
