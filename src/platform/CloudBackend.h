#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace Brindlecove::Platform {

using Duration = std::chrono::duration<float>;

/// Names a text by what it holds, read in parts of any size.
class ContentHasher {
public:
    void Add(std::string_view part) {
        for (const unsigned char byte : part) hash = (hash ^ byte) * 1099511628211ULL;
        size += part.size();
    }
    std::string Result() const { return std::to_string(hash) + "-" + std::to_string(size); }

private:
    std::uint64_t hash = 14695981039346656037ULL;
    std::size_t size = 0;
};

/// The same for the same text, and all but surely another for any other.
inline std::string ContentHash(std::string_view text) {
    ContentHasher hasher;
    hasher.Add(text);
    return hasher.Result();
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
        /// For a `Put`: whether a missing folder may be made for it. A WebDAV collection never is.
        bool makeFolder = false;
    };
    struct Answer {
        FileResult file;
        /// Names this state of the file, and changes whenever it is written. Empty when it does not exist, or when the
        /// server names no states.
        std::string version;
        /// The file changed so lately that a condition on `version` may be turned down, or let a write of the same
        /// moment through. A look a moment later gives one that holds.
        bool settling = false;
        /// A `Put` found the file no longer at `ifVersion`, and wrote nothing.
        bool stale = false;
        /// The server would not let this player in.
        bool refused = false;
        /// The server or the folder answers, but will not keep or give this file: it is full, the folder or the
        /// collection is missing, or something else stands in the file's place.
        bool rejected = false;
        /// The server's certificate could not be verified.
        bool untrusted = false;
        /// The file is larger than `Files::kMaxSize`; `file.text` holds its beginning, and this the `ContentHash` of
        /// the whole of it.
        std::string tooLargeHash;
    };
    using Reply = std::function<void(const Answer&)>;

    virtual ~CloudBackend() = default;

    virtual void Send(Request request, Reply reply) = 0;
    /// Answers the requests that have ended. While one is still running, it may wait for `patience` first.
    virtual void Poll(Duration patience) = 0;
};

}  // namespace Brindlecove::Platform
