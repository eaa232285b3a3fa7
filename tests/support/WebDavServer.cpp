/*
 * Starts a real nginx, Apache or lighttpd on a free loopback port and ends it with the object. The
 * constructor writes the users, the login and any certificates into a scratch folder; Start then
 * picks a port, has Configure write the settings for it, forks the server and waits until it
 * answers. Configuration, pid file and error log all live in that scratch folder. The login and
 * the proxy exception are environment variables, so they hold for the whole test process.
 */
#include "support/WebDavServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Brindlecove::Testing {

namespace {

constexpr const char* kNginx = "/usr/sbin/nginx";
constexpr const char* kApache = "/usr/sbin/apache2";
constexpr const char* kLighttpd = "/usr/sbin/lighttpd";
// This is a fmt template, so nginx's own braces are doubled. With neither daemon nor master
// process, the forked process itself serves the requests, and the signals of Hang and the
// destructor reach it directly. Relative paths are resolved from the prefix given with -p.
constexpr const char* kNginxConfiguration = R"(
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
        listen 127.0.0.1:{port}{tls};
        root "{root}";
        client_max_body_size 64m;
        {rules}
        dav_methods PUT DELETE;
        auth_basic cloud;
        auth_basic_user_file users;
    }}
}})";

/// `-X` keeps it in one process that runs in the foreground. As root, Apache serves as another user.
constexpr const char* kApacheConfiguration = R"(
ServerRoot "{home}"
ServerName 127.0.0.1
LoadModule mpm_prefork_module {modules}/mod_mpm_prefork.so
LoadModule authn_core_module {modules}/mod_authn_core.so
LoadModule authn_file_module {modules}/mod_authn_file.so
LoadModule authz_core_module {modules}/mod_authz_core.so
LoadModule authz_user_module {modules}/mod_authz_user.so
LoadModule auth_basic_module {modules}/mod_auth_basic.so
LoadModule dav_module {modules}/mod_dav.so
LoadModule dav_fs_module {modules}/mod_dav_fs.so
{user}
Listen 127.0.0.1:{port}
PidFile "{home}/apache.pid"
ErrorLog "{home}/error.log"
DavLockDB "{home}/dav-lock"
DocumentRoot "{root}"
<Directory "{root}">
    Dav On
    AuthType Basic
    AuthName cloud
    AuthUserFile "{home}/users"
    Require valid-user
</Directory>
)";

/// Tests also write the files behind its back, which a cache of their states would not see.
constexpr const char* kLighttpdConfiguration = R"(
server.stat-cache-engine = "disable"
server.document-root = "{root}"
server.bind = "127.0.0.1"
server.port = {port}
server.pid-file = "{home}/lighttpd.pid"
server.errorlog = "{home}/error.log"
server.modules = ("mod_webdav", "mod_auth", "mod_authn_file")
webdav.activate = "enable"
webdav.is-readonly = "disable"
auth.backend = "plain"
auth.backend.plain.userfile = "{home}/users"
auth.require = ("" => ("method" => "basic", "realm" => "cloud", "require" => "valid-user"))
{tags}
)";

/// The user that Apache serves as when the tests run as root.
constexpr const char* kApacheUser = "nobody";

bool TakesConnections(int port) {
    // A successful connect shows only that something listens on the port, not which program it is;
    // Start therefore looks for the pid file as well.
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = LoopbackAddress(port);
    const bool taken = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return taken;
}

}  // namespace

sockaddr_in LoopbackAddress(int port) {
    // Port and address are stored in network byte order, hence htons and htonl.
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

std::string LoopbackUrl(int port) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy set
    // in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    return fmt::format("http://127.0.0.1:{}", port);
}

Listener ListenOnLoopback() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which getsockname reads back below.
    sockaddr_in address = LoopbackAddress(0);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0)
        throw std::runtime_error("No free port");
    getsockname(listener, generic, &size);
    return {listener, ntohs(address.sin_port)};
}

SilentServer::SilentServer() : SilentServer(ListenOnLoopback()) {}

// Nothing ever calls accept: the system completes connections into the listen queue, and there
// they wait without an answer.
SilentServer::SilentServer(Listener open) : listener(open.socket), port(open.port) {}

SilentServer::~SilentServer() { close(listener); }

std::string SilentServer::Url() const { return LoopbackUrl(port); }

std::optional<WebDavServer::Kind> WebDavServer::KindNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"Nginx", Kind::Nginx},
        {"Apache", Kind::Apache},
        {"Lighttpd", Kind::Lighttpd},
        {"LighttpdUntagged", Kind::LighttpdUntagged},
    };
    for (const auto& [named, kind] : kKinds)
        if (named == name) return kind;
    // An unknown name throws, so a misspelt parameter cannot pass for "Folder" and run a test
    // without its server.
    if (name != "Folder") throw std::invalid_argument("No cloud is called " + std::string(name));
    return std::nullopt;
}

WebDavServer::WebDavServer(const std::filesystem::path& root, Kind kind, bool tls, std::string nginxRules)
    : kind(kind), tls(tls), nginxRules(std::move(nginxRules)) {
    std::filesystem::create_directories(root);
    // Apache takes no plain passwords; this is the base64 of the password's SHA-1.
    home.Write("users", kind == Kind::Apache  ? "monkey:{SHA}yd14tl7k0+yBn9c1+8Pmpc+vKf0=\n"
                        : kind == Kind::Nginx ? fmt::format("monkey:{{PLAIN}}{}\n", kPassword)
                                              : fmt::format("monkey:{}\n", kPassword));
    // The login matches the users file above. Apache's entry there is a fixed digest, so it has to
    // be replaced by hand whenever kPassword changes.
    LogInWith(kPassword);
    if (tls) {
        // Clients check an address against the certificate's alternative names, so the address is
        // listed there as an IP.
        home.Write("names.ext", "subjectAltName = IP:127.0.0.1\n");
        // The authority's certificate is written into this folder, so it must exist before openssl
        // runs.
        std::filesystem::create_directory(AuthorityFolder());
        // Makes a self-signed authority, then a key and a request for the server, and signs the
        // request with the authority. The rehash adds the links by hash through which OpenSSL
        // looks up certificates in a folder. The steps are joined by &&, so a failure in one fails
        // the whole command.
        const std::string make = fmt::format(
            "cd '{0}' && exec 2>/dev/null && "
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj '/CN=Peach Garden' -keyout authority-key.pem "
            "-out '{1}' && "
            "openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout key.pem -out request.pem && "
            "openssl x509 -req -in request.pem -CA '{1}' -CAkey authority-key.pem -set_serial 1 -days 1 "
            "-extfile names.ext -out certificate.pem && openssl rehash '{2}'",
            home.Path().string(), AuthorityFile().string(), AuthorityFolder().string());
        if (std::system(make.c_str()) != 0) throw std::runtime_error("Cannot make a certificate");
    }
    // The scratch folder is open to its owner alone, and Apache creates its lock database there,
    // so the user it switches to must own it as well as the served folder. Only the two folders
    // change hands, not what they already contain.
    if (kind == Kind::Apache && geteuid() == 0) {
        const passwd* user = getpwnam(kApacheUser);
        if (!user) throw std::runtime_error("Apache needs the user nobody to serve as");
        for (const auto& folder : {root, home.Path()}) {
            if (chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("Cannot hand over");
        }
    }
    // Another program can take the port between our finding it and nginx binding it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt takes a new port and writes the configuration again. A failed one has
        // already reaped its process, so none is left over.
        if (Start(root)) return;
    }
    throw std::runtime_error("The WebDAV server did not start: " + home.Read("error.log"));
}

WebDavServer::~WebDavServer() {
    // SIGKILL also ends a server that Hang has stopped, which would not act on SIGTERM until it
    // was continued.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    // The file it names is about to go with the scratch folder.
    unsetenv("NETRC");
}

std::string WebDavServer::Url() const {
    const std::string url = LoopbackUrl(port);
    return tls ? "https" + url.substr(4) : url;
}

// Changes only what clients send, not what the server accepts, so another password here makes a
// login that is refused.
void WebDavServer::LogInWith(const std::string& password) const {
    home.Write("netrc", fmt::format("machine 127.0.0.1 login monkey password {}\n", password));
    setenv("NETRC", (home / "netrc").c_str(), 1);
}

void WebDavServer::Hang() const {
    kill(process, SIGSTOP);
    // Waits until the stop has taken effect, so no request sent after this returns can still be
    // answered.
    waitpid(process, nullptr, WUNTRACED);
}

void WebDavServer::Resume() const {
    kill(process, SIGCONT);
    waitpid(process, nullptr, WCONTINUED);
}

// Writes the settings for the current port and returns the command line that uses them, program
// first. The port must be set before the call.
std::vector<std::string> WebDavServer::Configure(const std::filesystem::path& root) const {
    const bool asRoot = geteuid() == 0;
    if (kind == Kind::Apache) {
        const passwd* user = asRoot ? getpwnam(kApacheUser) : nullptr;
        // Only root can switch users, so otherwise the line stays empty. The group is given by
        // number, since that is what the passwd entry holds.
        home.Write(
            "apache.conf",
            fmt::format(fmt::runtime(kApacheConfiguration), fmt::arg("home", home.Path().string()),
                        fmt::arg("modules", "/usr/lib/apache2/modules"), fmt::arg("port", port),
                        fmt::arg("root", root.string()),
                        fmt::arg("user", user ? fmt::format("User {}\nGroup #{}", kApacheUser, user->pw_gid) : "")));
        return {kApache, "-X", "-f", home / "apache.conf"};
    }
    if (kind == Kind::Lighttpd || kind == Kind::LighttpdUntagged) {
        const char* noTags = "etag.use-inode = \"disable\"\netag.use-mtime = \"disable\"\netag.use-size = \"disable\"";
        home.Write("lighttpd.conf",
                   fmt::format(fmt::runtime(kLighttpdConfiguration), fmt::arg("home", home.Path().string()),
                               fmt::arg("port", port), fmt::arg("root", root.string()),
                               fmt::arg("tags", kind == Kind::LighttpdUntagged ? noTags : "")));
        return {kLighttpd, "-D", "-f", home / "lighttpd.conf"};
    }
    home.Write("nginx.conf",
               fmt::format(fmt::runtime(kNginxConfiguration), fmt::arg("port", port), fmt::arg("root", root.string()),
                           fmt::arg("user", asRoot ? "user root;" : ""), fmt::arg("rules", nginxRules),
                           fmt::arg("tls", tls ? fmt::format(" ssl;\n        ssl_certificate \"{0}/certificate.pem\";\n"
                                                             "        ssl_certificate_key \"{0}/key.pem\"",
                                                             home.Path().string())
                                               : "")));
    // Appending an empty name gives the prefix a trailing slash.
    return {kNginx, "-p", home / "", "-c", "nginx.conf", "-e", "error.log"};
}

bool WebDavServer::Start(const std::filesystem::path& root) {
    // The temporary server closes its socket at the end of this statement, which frees the port
    // for the real one.
    port = SilentServer().Port();
    // Done before the fork, so that the child has little left to do but exec.
    std::vector<std::string> arguments = Configure(root);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    process = fork();
    if (process < 0) throw std::runtime_error("Cannot start a process");
    if (process == 0) {
        // Has the system kill the server if the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A server that changes its user is no longer ended with the test, and must not hold the test's output open
        // for those who wait for it to close.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and buffered output that the
        // child inherited from the test.
        _exit(EXIT_FAILURE);
    }
    // Each writes its pid file once it has started, and some before they listen: a server that cannot have its port
    // has ended by the time that it would take a connection.
    const char* pidFile = kind == Kind::Apache ? "apache.pid" : kind == Kind::Nginx ? "nginx.pid" : "lighttpd.pid";
    while (!std::filesystem::exists(home / pidFile) || !TakesConnections(port)) {
        // Zero means the server is still running; any other result means it is gone, and the
        // constructor may try another port.
        if (waitpid(process, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace Brindlecove::Testing
