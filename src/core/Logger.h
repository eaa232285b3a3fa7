#pragma once

#include <string_view>

namespace Brindlecove::Core {

/// The log for lines that only help while developing. It is silent until its switch is turned on; what must always be
/// written goes straight to `Engine::Log`.
class Logger {
public:
    static inline bool IsLoggingEnabled = false;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace Brindlecove::Core
