#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/CloudBackend.h"

namespace Brindlecove::Platform {

/// A cloud that is a collection on a WebDAV server. The password goes from `$NETRC` or `~/.netrc` straight to libcurl,
/// so the game never holds it; certificates are verified and redirections are not followed.
class WebDavBackend final : public CloudBackend {
public:
    /// The URL is one that `Options::Checked` has let through.
    WebDavBackend(std::string url, Duration timeLimit);
    WebDavBackend(const WebDavBackend&) = delete;
    WebDavBackend& operator=(const WebDavBackend&) = delete;
    ~WebDavBackend() override;

    void Send(Request request, Reply reply) override;
    void Poll(Duration patience) override;

private:
    struct Transfer;

    /// A `method` other than the verb's sends the request's body with it, and reads the state that the answer names.
    void Start(Request request, Reply reply, const char* method = nullptr);
    void GetAfterItsState(const std::string& name, Reply reply);
    /// Puts a new document only into a collection that is there.
    void PutIntoCollection(const Request& request, const Reply& reply);

    std::string collection;
    Duration timeLimit;
    void* multi = nullptr;
    /// By their libcurl handles.
    std::map<void*, std::unique_ptr<Transfer>> transfers;
    /// Some servers name the state of a file only when asked for it apart.
    bool namesStatesOnGet = true;
};

}  // namespace Brindlecove::Platform
