/*
 * Passes a line on to the engine's log with its level's tag in front, or drops it while the shared
 * switch is off.
 */
#include "core/Logger.h"

#include "engine/Log.h"

namespace Brindlecove::Core {

void Logger::Log(std::string_view message) {
    if (IsLoggingEnabled) Engine::Log::Info("[LOG] {}", message);
}

void Logger::LogWarning(std::string_view message) {
    if (IsLoggingEnabled) Engine::Log::Warning("[WARNING] {}", message);
}

void Logger::LogError(std::string_view message) {
    if (IsLoggingEnabled) Engine::Log::Error("[ERROR] {}", message);
}

}  // namespace Brindlecove::Core
