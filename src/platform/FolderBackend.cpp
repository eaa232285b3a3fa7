#include "platform/FolderBackend.h"

#include <thread>

#include "platform/Identifier.h"

namespace Brindlecove::Platform {

namespace {

FileResult Perform(const Files& files, const std::filesystem::path& folder, const CloudBackend::Request& request) {
    const std::filesystem::path path = folder / request.name;
    if (request.verb == CloudBackend::Verb::Get) return Files::Read(path);
    if (request.verb == CloudBackend::Verb::Put) return files.Write(path, request.body);
    return Files::Remove(path);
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
        job.reply(ready ? job.result.get() : FileResult::Failure("the cloud folder does not answer"));
    }
}

}  // namespace Brindlecove::Platform
