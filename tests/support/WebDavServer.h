#pragma once

#include <netinet/in.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/ScratchFolder.h"

namespace Brindlecove::Testing {

/// A socket that listens on a free port of the loopback address, and that port.
struct Listener {
    int socket;
    int port;
};
Listener ListenOnLoopback();
/// A port of the loopback address, as a socket and as a URL names it.
sockaddr_in LoopbackAddress(int port);
std::string LoopbackUrl(int port);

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
    explicit SilentServer(Listener open);

    int listener;
    int port;
};

/// A WebDAV server of the test's own that serves a folder behind a password, which `$NETRC` is made to hold. nginx
/// writes whatever it is sent; Apache honours `If-Match` and `If-None-Match`, so it can refuse a write over a file
/// that has changed; lighttpd honours them too, but names the state of a file only when asked for it apart, and told
/// to make no entity tags (`LighttpdUntagged`), it names that state by the time of the last change alone.
class WebDavServer {
public:
    enum class Kind { Nginx, Apache, Lighttpd, LighttpdUntagged };
    /// The kind that a test's parameter names, such as "Apache"; nothing for "Folder", a cloud with no server.
    static std::optional<Kind> KindNamed(std::string_view name);
    static constexpr const char* kPassword = "peaches-of-immortality";

    /// With `tls`, nginx serves HTTPS with a certificate from an authority of the test's own, which nobody trusts
    /// unless told to. An nginx server also follows `nginxRules`, such as a redirection, before it serves WebDAV.
    explicit WebDavServer(const std::filesystem::path& root, Kind kind = Kind::Nginx, bool tls = false,
                          std::string nginxRules = "");
    WebDavServer(const WebDavServer&) = delete;
    WebDavServer& operator=(const WebDavServer&) = delete;
    ~WebDavServer();

    std::string Url() const;
    /// The authority that certified an HTTPS server, as a file and as a folder of certificates by their hashes.
    std::filesystem::path AuthorityFile() const { return home / "authority" / "authority.pem"; }
    std::filesystem::path AuthorityFolder() const { return home / "authority"; }
    void LogInWith(const std::string& password) const;
    /// From now on it takes connections and never answers them.
    void Hang() const;
    /// Answers again, after `Hang`.
    void Resume() const;

private:
    bool Start(const std::filesystem::path& root);
    std::vector<std::string> Configure(const std::filesystem::path& root) const;

    Kind kind;
    bool tls;
    std::string nginxRules;
    ScratchFolder home;
    int port = 0;
    pid_t process = 0;
};

}  // namespace Brindlecove::Testing
