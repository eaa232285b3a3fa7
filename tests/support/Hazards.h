#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Brindlecove::Testing {

/// Sees another process rename a file into its place.
class RenameWatch {
public:
    RenameWatch(const std::filesystem::path& folder, const std::string& name) : RenameWatch({folder / name}) {}
    /// Onto any of these.
    explicit RenameWatch(const std::vector<std::filesystem::path>& files) {
        for (const std::filesystem::path& file : files) {
            inotify_add_watch(events.fd, file.parent_path().c_str(), IN_MOVED_TO);
            names.push_back(file.filename());
        }
    }
    ~RenameWatch() { close(events.fd); }

    /// False if no rename within a minute made it so.
    bool WaitUntil(const std::function<bool()>& condition) {
        constexpr int kPatienceMilliseconds = 60'000;
        alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
        while (poll(&events, 1, kPatienceMilliseconds) > 0) {
            const ssize_t size = read(events.fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
                if (event.len && std::ranges::find(names, event.name) != names.end() && condition()) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            }
        }
        return false;
    }

private:
    pollfd events{inotify_init1(IN_CLOEXEC), POLLIN};
    std::vector<std::string> names;
};

/// While this lives, no file of this process can grow beyond a few bytes, or beyond the room that it is given: a disk
/// that takes a small file and refuses a larger one.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 4) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

/// A small disk of its own in place of a folder, with what the folder held. It can be filled up, and turned read-only,
/// which holds for root too. Making it takes root, as CI has.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes) : folder(std::move(folder)) {
        namespace fs = std::filesystem;
        const fs::path before = this->folder.string() + ".before";
        fs::create_directories(this->folder);
        fs::rename(this->folder, before);
        fs::create_directory(this->folder);
        const std::string size = "size=" + std::to_string(bytes);
        if (mount("tmpfs", this->folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
            throw std::runtime_error("Cannot mount a disk on " + this->folder.string() + ": " + std::strerror(errno));
        fs::copy(before, this->folder, fs::copy_options::recursive);
        fs::remove_all(before);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() { umount2(folder.c_str(), MNT_DETACH); }

    /// Leaves no byte free.
    void Fill() const {
        const int file = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::vector<char> block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        close(file);
    }
    void Empty() const { std::filesystem::remove(folder / "filler"); }
    /// Gives back that much of what `Fill` took.
    void Free(std::uintmax_t bytes) const {
        const std::filesystem::path filler = folder / "filler";
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - bytes);
    }

    void SetReadOnly(bool readOnly) const {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        if (mount(nullptr, folder.c_str(), nullptr, flags, nullptr) != 0)
            throw std::runtime_error("Cannot remount " + folder.string() + ": " + std::strerror(errno));
    }

private:
    std::filesystem::path folder;
};

/// While this lives, this thread is held to the permissions of files, as anyone but root is: a file that its owner may
/// not read cannot be read. Threads that it starts meanwhile are held to them too.
class HeldToPermissions {
public:
    HeldToPermissions() {
        syscall(SYS_capget, &header, before);
        __user_cap_data_struct held[2]{before[0], before[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            held[capability / 32].effective &= ~(1u << (capability % 32));
        if (syscall(SYS_capset, &header, held) != 0)
            throw std::runtime_error(std::string("Cannot give up the right to read anything: ") + std::strerror(errno));
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { syscall(SYS_capset, &header, before); }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before[2]{};
};

/// While this lives, the first file that anybody opens in the folder (not below it) waits that long, as it would on a
/// disk that has to wake up first; the others open at once. Making it takes root.
class SlowFirstOpen {
public:
    SlowFirstOpen(const std::filesystem::path& folder, std::chrono::milliseconds wait)
        : events(fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC)) {
        if (events < 0 ||
            fanotify_mark(events, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, folder.c_str()) != 0)
            throw std::runtime_error("Cannot watch " + folder.string() + ": " + std::strerror(errno));
        answering = std::thread([this, wait] { Answer(wait); });
    }
    SlowFirstOpen(const SlowFirstOpen&) = delete;
    SlowFirstOpen& operator=(const SlowFirstOpen&) = delete;
    /// Whatever still waits opens now.
    ~SlowFirstOpen() {
        stop = true;
        answering.join();
        close(events);
    }

    /// Whether an open has been held up.
    bool Held() const { return held; }

private:
    void Answer(std::chrono::milliseconds wait) {
        alignas(fanotify_event_metadata) char buffer[4096];
        for (pollfd ready{events, POLLIN, 0}; !stop;) {
            if (poll(&ready, 1, 10) <= 0) continue;
            const ssize_t length = read(events, buffer, sizeof buffer);
            auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
            for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
                if (!held.exchange(true)) {
                    for (const auto end = std::chrono::steady_clock::now() + wait;
                         !stop && std::chrono::steady_clock::now() < end;)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                const fanotify_response allow{event->fd, FAN_ALLOW};
                write(events, &allow, sizeof allow);
                close(event->fd);
            }
        }
    }

    int events;
    std::atomic<bool> stop = false, held = false;
    std::thread answering;
};

/// A well-formed JSON object whose one member is nested deeply enough to overflow the stack of whatever recurses.
inline std::string DeeplyNested(const std::string& member) {
    constexpr int kDepth = 200'000;
    return "{\"" + member + "\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
}

}  // namespace Brindlecove::Testing
