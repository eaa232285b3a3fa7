#pragma once

#include <deque>
#include <filesystem>
#include <future>

#include "platform/CloudBackend.h"

namespace Brindlecove::Platform {

/// A cloud that is a folder. It may well be a network share that hangs, so each request runs on a thread of its own,
/// which shares nothing with the game and can be left behind.
class FolderBackend final : public CloudBackend {
public:
    /// In `lockstep` every request is answered by the very next poll, which makes a replay exact.
    FolderBackend(std::filesystem::path folder, bool flush, Duration timeLimit, bool lockstep);
    ~FolderBackend() override;

    void Send(Request request, Reply reply) override;
    void Poll(Duration patience) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        std::future<Answer> result;
        Clock::time_point deadline;
        Reply reply;
    };

    std::filesystem::path folder;
    Files files;
    Clock::duration timeLimit;
    bool lockstep;
    std::deque<Job> jobs;
};

}  // namespace Brindlecove::Platform
