/*
 * Hands one write at a time to a worker thread and brings its result back. A filled `files` is the
 * order to write and a filled `outcome` is the answer, both under the mutex; the owner calls
 * Start, then Finish, before the next Start.
 */
#include "platform/BackgroundWrite.h"

namespace Brindlecove::Platform {

BackgroundWrite::~BackgroundWrite() {
    if (!thread.joinable()) return;
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWrite::Start(const Files& with, std::filesystem::path to, std::string what) {
    path = std::move(to);
    text = std::move(what);
    started = true;
    {
        const std::scoped_lock lock(mutex);
        files = with;
        outcome.reset();
    }
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    changed.notify_all();
}

bool BackgroundWrite::Busy() const {
    const std::scoped_lock lock(mutex);
    return started && !outcome;
}

FileResult BackgroundWrite::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return outcome.has_value(); });
    started = false;
    return *std::exchange(outcome, std::nullopt);
}

void BackgroundWrite::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || files; });
        // The loop ends only with no write pending, so one handed over just before the destructor
        // sets `stopping` is still carried out.
        if (!files) return;
        // The owner leaves the path and the text alone until the write is over.
        const Files with = *std::exchange(files, std::nullopt);
        // Unlocked, so that Busy can answer during a slow write.
        lock.unlock();
        FileResult result = with.Write(path, text);
        lock.lock();
        outcome = std::move(result);
        changed.notify_all();
    }
}

}  // namespace Brindlecove::Platform
