#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <memory>

#include "platform/CloudBackend.h"

namespace Brindlecove::Platform {

/// A cloud that is a folder. It may well be a network share that hangs, so the requests run one after another on a
/// thread of their own, which shares nothing with the game and can be left behind. However long the share hangs, that
/// is one thread, and a request that has waited past its time limit is never begun.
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
    struct Queue;

    std::filesystem::path folder;
    Files files;
    Clock::duration timeLimit;
    bool lockstep;
    std::deque<Job> jobs;
    std::shared_ptr<Queue> queue;
};

}  // namespace Brindlecove::Platform
