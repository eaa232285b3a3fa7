#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/Files.h"

namespace Brindlecove::Platform {

using Duration = std::chrono::duration<float>;

/// A place away from the saves that keeps whole files by name. No request blocks, and each is answered exactly once,
/// from inside a later `Poll` and within a time limit.
class CloudBackend {
public:
    enum class Verb { Get, Put, Delete };
    struct Request {
        Verb verb;
        std::string name;
        std::string body;
    };
    using Reply = std::function<void(const FileResult&)>;

    virtual ~CloudBackend() = default;

    virtual void Send(Request request, Reply reply) = 0;
    /// Answers the requests that have ended. While one is still running, it may wait for `patience` first.
    virtual void Poll(Duration patience) = 0;
};

}  // namespace Brindlecove::Platform
