/*
 * Runs another program from a test and collects what it prints and how it ends. Both constructors
 * go through Spawn, which sends output and errors to files in a scratch folder, so a test can read
 * them while the program runs or afterwards. Wait reaps the child once and keeps its status; End
 * sends a signal and then waits.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "support/ScratchFolder.h"

namespace Brindlecove::Testing {

/// One of the programs that are built beside the tests.
inline std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// Polls in real time, for what another process does.
inline bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(240)) {
    // The condition is tested before the clock, so it is asked at least once even with a limit of
    // zero.
    for (const auto end = std::chrono::steady_clock::now() + limit; !condition();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// Another program, with its output kept. It is ended if it outlives this.
class Process {
public:
    explicit Process(std::vector<std::string> arguments, const std::string& input = "") {
        folder.Write("in", input);
        Spawn(std::move(arguments), [&](posix_spawn_file_actions_t& files) {
            posix_spawn_file_actions_addopen(&files, 0, (folder / "in").c_str(), O_RDONLY, 0);
        });
    }

    /// Its input is what the test `Feed`s it, as it goes, until it ends.
    struct Fed {};
    Process(std::vector<std::string> arguments, Fed) {
        int ends[2];
        // Both ends close on exec, so the child keeps only the copy that dup2 makes as its
        // standard input.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
        feed = ends[1];
        Spawn(std::move(arguments),
              [&](posix_spawn_file_actions_t& files) { posix_spawn_file_actions_adddup2(&files, ends[0], 0); });
        // With this copy shut, the child holds the only read end, so the pipe has no reader left
        // once it has ended.
        close(ends[0]);
    }
    ~Process() {
        // The child is reaped here, before the folder that holds its files is removed.
        End(SIGTERM);
        if (feed >= 0) close(feed);
    }

    void Feed(std::string_view lines) const {
        while (!lines.empty()) {
            const ssize_t count = write(feed, lines.data(), lines.size());
            if (count <= 0) return;
            lines.remove_prefix(count);
        }
    }

    /// The exit code, or 128 plus the signal that ended it.
    int Wait() {
        // Zeroing the id makes a second call skip waitpid and answer from the kept status. A child
        // ended by SIGTERM, 15, gives 143.
        if (id) waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    int End(int signal) {
        // Without a child the id is 0, and kill would then signal the test's whole process group.
        if (id) kill(id, signal);
        return Wait();
    }

    std::string Output() const { return folder.Read("out"); }
    std::string Errors() const { return folder.Read("err"); }

private:
    void Spawn(std::vector<std::string> arguments, const std::function<void(posix_spawn_file_actions_t&)>& input) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        input(files);
        posix_spawn_file_actions_addopen(&files, 1, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&files, 2, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        // These pointers lead into arguments, which must stay unchanged until the spawn.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawnp(&id, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error) throw std::runtime_error("Cannot run " + arguments[0]);
    }

    ScratchFolder folder;
    int feed = -1;
    pid_t id = 0;
    int status = 0;
};

}  // namespace Brindlecove::Testing
