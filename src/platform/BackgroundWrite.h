#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/Files.h"

namespace Brindlecove::Platform {

/// Writes a file on a thread of its own, so that no frame waits for the disk, however slow it is. One write at a time:
/// its owner takes how it went before it starts the next, so writes of a file follow each other in order and the last
/// one on the disk is the newest. All but the write itself stays on the owner's thread. The thread is made once, at
/// the first write, since making one for each would cost a busy frame more than handing it the text.
class BackgroundWrite {
public:
    BackgroundWrite() = default;
    BackgroundWrite(const BackgroundWrite&) = delete;
    BackgroundWrite& operator=(const BackgroundWrite&) = delete;
    /// Waits for the write under way.
    ~BackgroundWrite();

    /// Nothing may have been started that was not finished.
    void Start(const Files& files, std::filesystem::path path, std::string text);
    /// Whether a write has been started and is not over yet.
    bool Busy() const;
    /// Whether a write has been started and not finished.
    bool Started() const { return started; }
    /// Waits for the write that was started to be over, and says how it went. One must have been started.
    FileResult Finish();

    /// What the last write that was started was to put where.
    const std::filesystem::path& Path() const { return path; }
    const std::string& Text() const { return text; }

private:
    void Run();

    std::filesystem::path path;
    std::string text;
    bool started = false;

    mutable std::mutex mutex;
    std::condition_variable changed;
    /// What the thread is to write with, until it is over; then how it went.
    std::optional<Files> files;
    std::optional<FileResult> outcome;
    bool stopping = false;
    std::thread thread;
};

}  // namespace Brindlecove::Platform
