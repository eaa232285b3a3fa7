#include "support/DelayingProxy.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "support/WebDavServer.h"

namespace Brindlecove::Testing {

DelayingProxy::DelayingProxy(const std::string& serverUrl, std::chrono::milliseconds hold)
    : serverPort(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1))), hold(hold) {
    const Listener open = ListenOnLoopback();
    listener = open.socket;
    port = open.port;
    acceptor = std::thread([this] { Accept(); });
}

DelayingProxy::~DelayingProxy() {
    stopping = true;
    shutdown(listener, SHUT_RDWR);
    {
        const std::lock_guard guard(lock);
        for (const int socket : sockets) shutdown(socket, SHUT_RDWR);
    }
    acceptor.join();
    for (std::thread& thread : threads) thread.join();
    close(listener);
    for (const int socket : sockets) close(socket);
}

std::string DelayingProxy::Url() const { return LoopbackUrl(port); }

void DelayingProxy::Accept() {
    while (!stopping) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const std::lock_guard guard(lock);
        sockets.push_back(client);
        threads.emplace_back([this, client] { Serve(client); });
    }
}

/// One connection, which may carry several requests one after another.
void DelayingProxy::Serve(int client) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    {
        const std::lock_guard guard(lock);
        sockets.push_back(server);
    }
    const sockaddr_in address = LoopbackAddress(serverPort);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;

    bool putSent = false;
    std::array<char, 65536> buffer;
    std::array<pollfd, 2> ends{{{client, POLLIN, 0}, {server, POLLIN, 0}}};
    while (!stopping && poll(ends.data(), ends.size(), 200) >= 0) {
        for (std::size_t from = 0; from < ends.size(); ++from) {
            if (!(ends[from].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t count = read(ends[from].fd, buffer.data(), buffer.size());
            if (count <= 0) return;
            const bool toServer = from == 0;
            // A request begins with its method, and curl writes each request's head in one piece.
            if (toServer && std::string_view(buffer.data(), count).starts_with("PUT ")) putSent = true;
            if (!toServer && std::exchange(putSent, false)) {
                ++held;
                for (auto end = std::chrono::steady_clock::now() + hold;
                     !stopping && std::chrono::steady_clock::now() < end;)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // Renamed in place, so that the answer keeps its length. Its head comes in one piece, as the request's
            // does.
            if (!toServer && hideState.exchange(false)) {
                std::string_view head(buffer.data(), count);
                head = head.substr(0, head.find("\r\n\r\n"));
                for (const std::string_view field : {"\r\nETag:", "\r\nLast-Modified:"})
                    if (const auto at = head.find(field); at != std::string_view::npos) buffer[at + 2] = 'X';
            }
            // The other end may be a device that has been killed meanwhile, which must not end the test as well.
            if (send(ends[1 - from].fd, buffer.data(), count, MSG_NOSIGNAL) != count) return;
        }
    }
}

}  // namespace Brindlecove::Testing
