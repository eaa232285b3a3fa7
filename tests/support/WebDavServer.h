#pragma once

#include <sys/types.h>

#include <string>

#include "support/ScratchFolder.h"

namespace Brindlecove::Testing {

/// A free port on the loopback address. It takes connections and never answers them.
class SilentServer {
public:
    SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer();

    int Port() const { return port; }
    std::string Url() const;

private:
    int listener;
    int port;
};

/// An nginx of the test's own that serves a folder over WebDAV behind a password, which `$NETRC` is made to hold.
class WebDavServer {
public:
    static constexpr const char* kPassword = "peaches-of-immortality";

    explicit WebDavServer(const std::filesystem::path& root);
    WebDavServer(const WebDavServer&) = delete;
    WebDavServer& operator=(const WebDavServer&) = delete;
    ~WebDavServer();

    std::string Url() const;
    void LogInWith(const std::string& password) const;
    /// From now on it takes connections and never answers them.
    void Hang() const;

private:
    bool Start(const std::filesystem::path& root);

    ScratchFolder home;
    int port = 0;
    pid_t process = 0;
};

}  // namespace Brindlecove::Testing
