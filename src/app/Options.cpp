/*
 * Turns the command line into `Options` and runs the program with them. The options are declared
 * first, each bound to a field or to a small parser; `line.parse` then fills the fields. Parsing
 * and `program` share one `try`, so a bad option and a failure of the program end alike, with a
 * message on stderr and exit code 1.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "platform/Device.h"

namespace Brindlecove::App {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{};
    char trailing = 0;
    // Exactly two conversions must succeed. The `%c` catches leftovers: "1280x720" reads two,
    // "1280x720p" three. Five digits at most keep each number within an int, and a sixth falls to
    // the `%c`.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &trailing) == 2;
    // Clamping changes any size out of range: 50x720 becomes 100x720, which differs, and so it is
    // refused.
    if (!read || size != glm::clamp(size, 100, 8192))
        throw std::invalid_argument("--window takes WIDTHxHEIGHT, each from 100 to 8192");
    return size;
}

Platform::LocalTime ParseTime(const std::string& text) {
    if (const auto time = Platform::Calendar::Parse(text)) return *time;
    throw std::invalid_argument("--now takes a local time such as 2027-01-15T12:00:00");
}

}  // namespace

int Main(int argc, char** argv, Player player, const std::function<void(const Options&)>& program) {
    Options options;
    CLI::App line("Brindlecove: the Monkey King and his buddies fight their way west.");
    line.set_version_flag("--version", fmt::format("Brindlecove {}", Platform::AppVersion()));
    line.add_option("--data-dir", options.platform.dataDir, "Where saves are kept")->type_name("DIR");
    line.add_option("--cloud", options.platform.cloud, "A folder or a WebDAV collection to sync with")
        ->type_name("DIR|URL");
    line.add_option("--account", options.platform.account, "The name to sign in with")->type_name("NAME");
    line.add_flag("--offline", options.platform.offline, "Play with no network");
    const auto setWindow = [&](const std::string& text) { options.window = ParseSize(text); };
    line.add_option_function<std::string>("--window", setWindow, "The window's size")->type_name("WxH");
    // For a person these two are never declared, so the parser refuses them as unknown options.
    if (player == Player::Script) {
        const auto setTime = [&](const std::string& text) { options.platform.startTime = ParseTime(text); };
        line.add_option("--seed", options.seed, "The seed of all chance");
        line.add_option_function<std::string>("--now", setTime, "The local time to start at")->type_name("TIME");
    }

    try {
        line.parse(argc, argv);
        // An empty name would quietly mean the default.
        for (const char* named : {"--data-dir", "--cloud", "--account"})
            if (line.count(named) > 0 && line.get_option(named)->as<std::string>().empty())
                throw std::invalid_argument(fmt::format("{} cannot be empty", named));
        program(options);
        return 0;
    } catch (const CLI::Success& request) {
        // Help and the version arrive as exceptions too. They have to be caught ahead of
        // `std::exception`, their base, or they would be reported as errors.
        return line.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brindlecove: {}\n", error.what());
        return 1;
    }
}

}  // namespace Brindlecove::App
