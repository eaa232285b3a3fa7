#include "platform/FolderBackend.h"

#include <sys/file.h>

#include <fstream>
#include <thread>

#include "platform/Descriptor.h"
#include "platform/Identifier.h"

namespace Brindlecove::Platform {

namespace fs = std::filesystem;

namespace {

using Answer = CloudBackend::Answer;

std::string VersionOf(const FileResult& file) { return file.Failed() || file.Missing() ? "" : ContentHash(file.text); }

Answer Get(const fs::path& path) {
    Answer answer{.file = Files::Read(path)};
    std::error_code unknown;
    if (answer.file.Failed() && fs::is_regular_file(path, unknown) && fs::file_size(path, unknown) > Files::kMaxSize) {
        std::string beginning(Files::kMaxSize, '\0');
        std::ifstream(path, std::ios::binary).read(beginning.data(), std::ssize(beginning));
        std::string version = ContentHash(beginning) + "+" + std::to_string(fs::file_size(path, unknown));
        return {.file = {.text = std::move(beginning)}, .version = std::move(version), .tooLarge = true};
    }
    answer.version = VersionOf(answer.file);
    return answer;
}

/// Writes only over the version that the request names. Other programs that write here do the same under the same
/// lock, so nothing can come between the check and the write.
Answer Put(const Files& files, const fs::path& folder, const CloudBackend::Request& request) {
    const fs::path path = folder / request.name;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const Descriptor lock(folder, O_RDONLY | O_DIRECTORY);
    if (!lock || flock(lock.Number(), LOCK_EX) != 0)
        return {.file = FileResult::Failure("cannot lock the cloud folder")};

    if (request.ifVersion) {
        Answer now = Get(path);
        if (now.file.Failed() && !now.tooLarge) return now;
        if (now.version != *request.ifVersion) return {.version = now.version, .stale = true};
    }
    Answer answer{.file = files.Write(path, request.body)};
    answer.version = VersionOf({.text = request.body});
    return answer;
}

Answer Perform(const Files& files, const fs::path& folder, const CloudBackend::Request& request) {
    if (request.verb == CloudBackend::Verb::Get) return Get(folder / request.name);
    if (request.verb == CloudBackend::Verb::Put) return Put(files, folder, request);
    return {.file = Files::Remove(folder / request.name)};
}

}  // namespace

FolderBackend::FolderBackend(std::filesystem::path folder, bool flush, Duration timeLimit, bool lockstep)
    : folder(std::move(folder)),
      files(flush, "." + RandomIdentifier() + ".tmp"),
      timeLimit(std::chrono::duration_cast<Clock::duration>(timeLimit)),
      lockstep(lockstep) {}

FolderBackend::~FolderBackend() {
    // A healthy disk gets the moment it needs to finish a write.
    const auto deadline = Clock::now() + std::chrono::milliseconds(200);
    for (const Job& job : jobs) job.result.wait_until(deadline);
}

void FolderBackend::Send(Request request, Reply reply) {
    std::packaged_task task(Perform);
    jobs.push_back({task.get_future(), Clock::now() + timeLimit, std::move(reply)});
    std::thread(std::move(task), files, folder, std::move(request)).detach();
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
