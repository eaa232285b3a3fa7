#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Brindlecove::Testing {

/// Stands between the game and a server on the loopback address, and holds back the server's answer to each PUT for a
/// while, as a slow network would after the server has stored what it was sent. It can also hide the state that an
/// answer names, as some proxies do.
class DelayingProxy {
public:
    /// The server's URL is `http://127.0.0.1:PORT`.
    DelayingProxy(const std::string& serverUrl, std::chrono::milliseconds hold);
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;
    ~DelayingProxy();

    std::string Url() const;
    /// How many answers to a PUT it has begun to hold back.
    int HeldAnswers() const { return held; }
    /// The next answer reaches the game without its `ETag` and `Last-Modified`.
    void HideStateOfNextAnswer() { hideState = true; }

private:
    void Accept();
    void Serve(int client);

    int serverPort;
    std::chrono::milliseconds hold;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> held = 0;
    std::atomic<bool> hideState = false;
    std::mutex lock;
    std::vector<int> sockets;
    std::vector<std::thread> threads;
    std::thread acceptor;
};

}  // namespace Brindlecove::Testing
