#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace Brindlecove::Platform {

enum class LogLevel { Info, Warning, Error };

/// The log of one run of the game, begun anew at each start. Warnings and errors also go to stderr.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path, bool echo = true) : file(path), echo(echo) {}

    void Write(LogLevel level, std::string_view text);

private:
    std::ofstream file;
    bool echo;
};

}  // namespace Brindlecove::Platform
