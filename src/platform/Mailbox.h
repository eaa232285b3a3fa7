#pragma once

#include <deque>
#include <functional>

namespace Brindlecove::Platform {

/// Holds the services' answers until the next frame, so that no caller is called back from inside its own request.
class Mailbox {
public:
    void Post(std::function<void()> answer) { answers.push_back(std::move(answer)); }

    /// What these answers post in their turn waits for the next delivery.
    void Deliver() {
        for (std::size_t due = answers.size(); due > 0 && !answers.empty(); --due) {
            const std::function<void()> answer = std::move(answers.front());
            answers.pop_front();
            answer();
        }
    }

private:
    std::deque<std::function<void()>> answers;
};

}  // namespace Brindlecove::Platform
