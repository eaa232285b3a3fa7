#include "platform/LogFile.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace Brindlecove::Platform {

void LogFile::Write(LogLevel level, std::string_view text) {
    static constexpr std::array kLabels{"info", "warning", "error"};
    const std::string line = fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], text);

    file.clear();  // A disk that was full may have room again.
    file << line << std::flush;
    if (echo && level != LogLevel::Info) std::fputs(line.c_str(), stderr);
}

}  // namespace Brindlecove::Platform
