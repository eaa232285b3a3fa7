/*
 * Hands each line to one process-wide sink, and passes uncaught exceptions on to a crash handler
 * once they are logged.
 */
#include "engine/Log.h"

namespace Brindlecove::Engine::Log {
namespace {
Sink currentSink;
CrashHandler currentCrashHandler;
}  // namespace

void SetSink(Sink sink) { currentSink = std::move(sink); }
void SetCrashHandler(CrashHandler handler) { currentCrashHandler = std::move(handler); }

void Write(Level level, std::string_view line) {
    // With no sink, Info lines are dropped and only warnings and errors are printed.
    if (currentSink)
        currentSink(level, line);
    else if (level != Level::Info)
        fmt::print(stderr, "{}\n", line);
}

void Uncaught(const std::exception& exception) {
    Error("Uncaught exception: {}", exception.what());
    if (currentCrashHandler) currentCrashHandler(exception.what());
}

}  // namespace Brindlecove::Engine::Log
