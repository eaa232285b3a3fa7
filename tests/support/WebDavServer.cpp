#include "support/WebDavServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Brindlecove::Testing {

namespace {

constexpr const char* kNginx = "/usr/sbin/nginx";
constexpr const char* kConfiguration = R"(
daemon off;
master_process off;
{user}
pid nginx.pid;
events {{}}
http {{
    access_log off;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{port};
        root "{root}";
        dav_methods PUT DELETE;
        auth_basic cloud;
        auth_basic_user_file users;
    }}
}})";

std::string LoopbackUrl(int port) {
    setenv("no_proxy", "127.0.0.1", 1);
    return fmt::format("http://127.0.0.1:{}", port);
}

}  // namespace

SilentServer::SilentServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0)
        throw std::runtime_error("No free port");
    getsockname(listener, generic, &size);
    port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() { close(listener); }

std::string SilentServer::Url() const { return LoopbackUrl(port); }

WebDavServer::WebDavServer(const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    home.Write("users", fmt::format("monkey:{{PLAIN}}{}\n", kPassword));
    LogInWith(kPassword);
    // Another program can take the port between our finding it and nginx binding it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (Start(root)) return;
    }
    throw std::runtime_error("nginx did not start: " + home.Read("error.log"));
}

WebDavServer::~WebDavServer() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    unsetenv("NETRC");
}

std::string WebDavServer::Url() const { return LoopbackUrl(port); }

void WebDavServer::LogInWith(const std::string& password) const {
    home.Write("netrc", fmt::format("machine 127.0.0.1 login monkey password {}\n", password));
    setenv("NETRC", (home / "netrc").c_str(), 1);
}

void WebDavServer::Hang() const {
    kill(process, SIGSTOP);
    waitpid(process, nullptr, WUNTRACED);
}

bool WebDavServer::Start(const std::filesystem::path& root) {
    port = SilentServer().Port();
    home.Write("nginx.conf",
               fmt::format(fmt::runtime(kConfiguration), fmt::arg("port", port), fmt::arg("root", root.string()),
                           fmt::arg("user", geteuid() == 0 ? "user root;" : "")));
    const std::string prefix = home / "";
    process = fork();
    if (process < 0) throw std::runtime_error("Cannot start a process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl(kNginx, kNginx, "-p", prefix.c_str(), "-c", "nginx.conf", "-e", "error.log", nullptr);
        _exit(EXIT_FAILURE);
    }
    // nginx writes its pid file once it listens.
    while (!std::filesystem::exists(home / "nginx.pid")) {
        if (waitpid(process, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace Brindlecove::Testing
