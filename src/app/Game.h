#pragma once

#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/Services.h"

namespace Brindlecove::App {

/// The whole game, from its loading scene to an orderly quit: the services, the world, and the wires between them. It
/// neither draws nor keeps time; the window or the driver does.
class Game {
public:
    /// Throws, with one line for the player, when the data folder or the assets cannot be used.
    explicit Game(const Options& options);
    ~Game();

    void SetScreenSize(Vec2 size);
    void RunFrame(float realSeconds);

    /// How many error lines have been logged, and the first thousand of them.
    int ErrorCount() const { return log.errorCount; }
    const std::vector<std::string>& FirstErrors() const { return log.firstErrors; }

private:
    /// Leads the engine's log into the log file and crash reporting, for as long as it exists.
    struct LogRoute {
        explicit LogRoute(Platform::Services& services);
        ~LogRoute();

        int errorCount = 0;
        std::vector<std::string> firstErrors;
    };

    Platform::Services services;
    LogRoute log{services};
    World world;
};

}  // namespace Brindlecove::App
