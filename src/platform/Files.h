#pragma once

#include <filesystem>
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
    /// Writes what a damaged file held to the first free one of those names, and leaves the file where it is.
    FileResult KeepCopy(const std::filesystem::path& path, std::string_view text) const;

    /// Adds to the end of a regular file, made when it is missing, and never waits for a reader as a pipe would. The
    /// text goes in whole or not at all, so a full disk leaves no torn line.
    static FileResult Append(const std::filesystem::path& path, std::string_view text);
    /// The same, to a file that is open already.
    static FileResult Append(int file, std::string_view text);

private:
    bool flush;
    std::string temporarySuffix;
};

}  // namespace Brindlecove::Platform
