#pragma once

#include <sys/resource.h>

#include <csignal>
#include <string>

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

/// A well-formed JSON object whose one member is nested deeply enough to overflow the stack of whatever recurses.
inline std::string DeeplyNested(const std::string& member) {
    constexpr int kDepth = 200'000;
    return "{\"" + member + "\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
}

}  // namespace Brindlecove::Testing
