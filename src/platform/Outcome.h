#pragma once

#include <functional>
#include <string>

namespace Brindlecove::Platform {

/// How a request to a service ended: well, or with an error in words.
struct Outcome {
    std::string error;

    bool Failed() const { return !error.empty(); }
};

/// Called once, on a later frame. A caller that may be gone by then has to check for that itself.
using Completion = std::function<void(const Outcome&)>;

}  // namespace Brindlecove::Platform
