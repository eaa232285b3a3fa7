#pragma once

#include <unistd.h>

#include <fstream>

#include "driver/Driver.h"

namespace Brindlecove {

/// The game in its lobby, on a profile that is past the tutorial. It writes its saves as a player's game does.
class BenchGame {
    struct Folder {
        Folder() {
            std::filesystem::create_directories(path);
            std::ofstream(path / "preferences.json") << R"({"TutorialPhaseType":16})";
        }
        ~Folder() { std::filesystem::remove_all(path); }

        std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("brindlecove-{}", getpid());
    } folder;

public:
    BenchGame() { driver.Until("Battle.Start"); }

    Tools::Driver driver{{.platform = {.dataDir = folder.path, .echoLog = false}}};
};

}  // namespace Brindlecove
