#include "platform/FolderBackend.h"

#include <sys/file.h>

#include <array>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/Descriptor.h"
#include "platform/Identifier.h"

namespace Brindlecove::Platform {

namespace fs = std::filesystem;

namespace {

using Answer = CloudBackend::Answer;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kTemporaryEnding = ".tmp";

std::string VersionOf(const FileResult& file) { return file.Failed() || file.Missing() ? "" : ContentHash(file.text); }

Answer Rejected(FileResult file) { return {.file = std::move(file), .rejected = true}; }

/// A file too large to read whole is known by all of it, and kept by its beginning.
Answer GetTooLarge(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string beginning(Files::kMaxSize, '\0');
    file.read(beginning.data(), std::ssize(beginning));
    ContentHasher whole;
    whole.Add(beginning);
    std::array<char, 1 << 16> buffer;
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0)
        whole.Add({buffer.data(), std::size_t(file.gcount())});
    if (file.bad()) return {.file = FileResult::Failure(path.string() + ": cannot be read")};
    return {.file = {.text = std::move(beginning)}, .version = whole.Result(), .tooLargeHash = whole.Result()};
}

Answer Get(const fs::path& path) {
    Answer answer{.file = Files::Read(path)};
    if (!answer.file.Failed()) {
        answer.version = VersionOf(answer.file);
        return answer;
    }
    std::error_code unknown;
    const fs::file_status status = fs::status(path, unknown);
    if (fs::is_regular_file(status) && fs::file_size(path, unknown) > Files::kMaxSize) return GetTooLarge(path);
    // Something other than a file stands in its place, such as a folder or a loop of links.
    if ((fs::exists(status) && !fs::is_regular_file(status)) || unknown == std::errc::too_many_symbolic_link_levels)
        return Rejected(std::move(answer.file));
    return answer;
}

/// The temporary files of writes that were cut short. Only a writer that holds the folder's lock has one, so while
/// this one holds it, none of those is in use.
void SweepTemporaryFiles(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(kTemporaryEnding)) continue;
        const std::string_view rest = std::string_view(name).substr(0, name.size() - kTemporaryEnding.size());
        const auto dot = rest.rfind('.');
        if (dot != std::string_view::npos && rest.substr(0, dot).ends_with(".json") &&
            IsRandomIdentifier(rest.substr(dot + 1)))
            fs::remove(entry.path(), ignored);
    }
}

/// Waits for the lock until the request's time is up, so that a request that has been given up on writes nothing.
bool Lock(int folder, Clock::time_point deadline) {
    while (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// Writes only over the version that the request names. Other programs that write here do the same under the same
/// lock, so nothing can come between the check and the write.
Answer Put(const Files& files, const fs::path& folder, const CloudBackend::Request& request,
           Clock::time_point deadline) {
    const fs::path path = folder / request.name;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const Descriptor lock(folder, O_RDONLY | O_DIRECTORY);
    if (!lock || !Lock(lock.Number(), deadline)) return {.file = FileResult::Failure("cannot lock the cloud folder")};
    SweepTemporaryFiles(folder);

    if (request.ifVersion) {
        Answer now = Get(path);
        if (now.file.Failed() && now.tooLargeHash.empty()) return now;
        if (now.version != *request.ifVersion) return {.version = now.version, .stale = true};
    }
    FileResult written = files.Write(path, request.body);
    if (written.Failed()) return Rejected(std::move(written));
    return {.file = std::move(written), .version = VersionOf({.text = request.body})};
}

Answer Perform(const Files& files, const fs::path& folder, const CloudBackend::Request& request,
               Clock::time_point deadline) {
    if (Clock::now() > deadline) return {.file = FileResult::Failure("the cloud folder does not answer")};
    if (request.verb == CloudBackend::Verb::Get) return Get(folder / request.name);
    if (request.verb == CloudBackend::Verb::Put) return Put(files, folder, request, deadline);
    FileResult removed = Files::Remove(folder / request.name);
    return removed.Failed() ? Rejected(std::move(removed)) : Answer{.file = std::move(removed)};
}

}  // namespace

/// What the backend hands its thread.
struct FolderBackend::Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<Answer()>> tasks;
    bool closed = false;

    static void Work(const std::shared_ptr<Queue>& queue) {
        std::unique_lock lock(queue->mutex);
        while (true) {
            queue->wake.wait(lock, [&] { return queue->closed || !queue->tasks.empty(); });
            if (queue->closed) return;
            std::packaged_task<Answer()> task = std::move(queue->tasks.front());
            queue->tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }
};

FolderBackend::FolderBackend(std::filesystem::path folder, bool flush, Duration timeLimit, bool lockstep)
    : folder(std::move(folder)),
      files(flush, "." + RandomIdentifier() + std::string(kTemporaryEnding)),
      timeLimit(std::chrono::duration_cast<Clock::duration>(timeLimit)),
      lockstep(lockstep),
      queue(std::make_shared<Queue>()) {
    std::thread(Queue::Work, queue).detach();
}

FolderBackend::~FolderBackend() {
    // A healthy disk gets the moment it needs to finish a write; what has not begun by then never does.
    const auto deadline = Clock::now() + std::chrono::milliseconds(200);
    for (const Job& job : jobs) job.result.wait_until(deadline);
    const std::scoped_lock lock(queue->mutex);
    queue->closed = true;
    queue->tasks.clear();
    queue->wake.notify_one();
}

void FolderBackend::Send(Request request, Reply reply) {
    const Clock::time_point deadline = Clock::now() + timeLimit;
    std::packaged_task<Answer()> task([files = files, folder = folder, request = std::move(request), deadline] {
        return Perform(files, folder, request, deadline);
    });
    jobs.push_back({task.get_future(), deadline, std::move(reply)});
    const std::scoped_lock lock(queue->mutex);
    queue->tasks.push_back(std::move(task));
    queue->wake.notify_one();
}

void FolderBackend::Poll(Duration patience) {
    for (std::size_t due = jobs.size(); due > 0; --due) {
        const Job& oldest = jobs.front();
        const auto status = lockstep ? oldest.result.wait_until(oldest.deadline) : oldest.result.wait_for(patience);
        const bool ready = status == std::future_status::ready;
        if (!ready && Clock::now() < oldest.deadline) return;

        Job job = std::move(jobs.front());
        jobs.pop_front();
        job.reply(ready ? job.result.get() : Answer{.file = FileResult::Failure("the cloud folder does not answer")});
    }
}

}  // namespace Brindlecove::Platform
