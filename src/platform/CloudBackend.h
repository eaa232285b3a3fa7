#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace Brindlecove::Platform {

using Duration = std::chrono::duration<float>;

/// The same for the same text, and all but surely another for any other.
inline std::string ContentHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ULL;
    return std::to_string(hash) + "-" + std::to_string(text.size());
}

/// A place away from the saves that keeps whole files by name. No request blocks, and each is answered exactly once,
/// from inside a later `Poll` and within a time limit.
class CloudBackend {
public:
    enum class Verb { Get, Put, Delete };
    struct Request {
        Verb verb;
        std::string name;
        std::string body;
        /// For a `Put`: the version that the file must still have, or "" when it must not exist yet.
        std::optional<std::string> ifVersion;
    };
    struct Answer {
        FileResult file;
        /// Names this state of the file, and changes whenever it is written. Empty when it does not exist.
        std::string version;
        /// A `Put` found the file no longer at `ifVersion`, and wrote nothing.
        bool stale = false;
        /// The server would not let this player in.
        bool refused = false;
        /// The file is larger than `Files::kMaxSize`; `file.text` holds its beginning.
        bool tooLarge = false;
    };
    using Reply = std::function<void(const Answer&)>;

    virtual ~CloudBackend() = default;

    virtual void Send(Request request, Reply reply) = 0;
    /// Answers the requests that have ended. While one is still running, it may wait for `patience` first.
    virtual void Poll(Duration patience) = 0;
};

}  // namespace Brindlecove::Platform
