#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Options.h"

namespace Brindlecove::App {

struct Options {
    Platform::Options platform;
    /// Zero for the default.
    glm::ivec2 window{};
    /// Without one, each start plays differently.
    std::optional<std::uint32_t> seed;
};

/// Whether a person plays or a script does. A script may also fix the seed and the date.
enum class Player { Person, Script };

/// A program's main: reads the command line and runs `program`. Help, the version, a bad option and whatever the
/// program throws each end with their own output and exit code.
int Main(int argc, char** argv, Player player, const std::function<void(const Options&)>& program);

}  // namespace Brindlecove::App
