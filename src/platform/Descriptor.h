#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Brindlecove::Platform {

/// An open file of the operating system, closed with this object. When it is false, `errno` says why.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace Brindlecove::Platform
