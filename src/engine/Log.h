#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

/// The engine log. Lines go to whatever sink the app has set, and to stderr while there is none.
namespace Brindlecove::Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;
using CrashHandler = std::function<void(std::string_view what)>;

void SetSink(Sink sink);
void SetCrashHandler(CrashHandler handler);

void Write(Level level, std::string_view line);

/// Logs an exception that nobody caught as an error, and hands it to crash reporting.
void Uncaught(const std::exception& exception);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Calls into game code. If that throws, the exception is reported and the frame goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Uncaught(exception);
    }
}

}  // namespace Brindlecove::Engine::Log
