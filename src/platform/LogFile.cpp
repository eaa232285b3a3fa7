#include "platform/LogFile.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

#include "platform/Files.h"

namespace Brindlecove::Platform {

namespace {

/// Moves the last run's log out of the way. Whatever else stands in its place goes too, so that it is never opened.
const std::filesystem::path& KeepLast(const std::filesystem::path& path) {
    const std::filesystem::path old = path.string() + ".old";
    Files::MakeWay(old, Files::Kind::File);
    std::rename(path.c_str(), old.c_str());
    return path;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, bool echo)
    : file(KeepLast(path), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NONBLOCK), echo(echo) {
    if (!file && echo) std::fputs(fmt::format("warning: cannot write the log {}\n", path.string()).c_str(), stderr);
}

void LogFile::Write(LogLevel level, std::string_view text) {
    static constexpr std::array kLabels{"info", "warning", "error"};
    const std::string line = fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], text);

    // A line that does not fit on a full disk is lost, but those after it may fit again.
    if (file) Files::Append(file.Number(), line);
    if (echo && level != LogLevel::Info) std::fputs(line.c_str(), stderr);
}

}  // namespace Brindlecove::Platform
