#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brindlecove::Testing {

/// While this lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{4, before.rlim_max};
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

    void SetReadOnly(bool readOnly) const {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        if (mount(nullptr, folder.c_str(), nullptr, flags, nullptr) != 0)
            throw std::runtime_error("Cannot remount " + folder.string() + ": " + std::strerror(errno));
    }

private:
    std::filesystem::path folder;
};

/// A well-formed JSON object whose one member is nested deeply enough to overflow the stack of whatever recurses.
inline std::string DeeplyNested(const std::string& member) {
    constexpr int kDepth = 200'000;
    return "{\"" + member + "\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
}

}  // namespace Brindlecove::Testing
