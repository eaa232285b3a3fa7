#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Descriptor.h"

namespace Brindlecove::Platform {

enum class LogLevel { Info, Warning, Error };

/// The log of one run of the game. The log of the run before is kept beside it, as "NAME.old", for when that run ended
/// badly. Warnings and errors also go to stderr.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path, bool echo = true);

    void Write(LogLevel level, std::string_view text);

private:
    Descriptor file;
    bool echo;
};

}  // namespace Brindlecove::Platform
