#include <fstream>

#include "support/GameTest.h"
#include "support/Process.h"

namespace Brindlecove::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;
using DriverTest = GameTest;

/// How much of this process is in memory, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("No VmRSS in /proc/self/status");
}

// As in the window, each frame is drawn to the end within it and leaves nothing behind. Frames whose drawing was only
// queued took some 300 kB each; the sanitizers' quarantine of freed memory takes about 50 kB a frame here.
TEST_F(DriverTest, DrawingEveryFrameKeepsItsMemoryFlat) {
    Launch();
    driver->SetDrawing(true);
    driver->Wait(2);
    const double before = ResidentMegabytes();
    driver->Wait(15);
    EXPECT_LT(ResidentMegabytes() - before, 100) << "over 900 drawn frames, from " << before << " MB";
}

// Under the sanitizers this is also the leak check at its exit, which the graphics driver must not fail.
TEST_F(DriverTest, TheProgramTakesAShotAndEndsCleanly) {
    Process game({Program("brindlecove-drive"), "--data-dir", profile.Path()},
                 fmt::format("until Battle.Start\nshot {}\nquit\n", (profile / "lobby.png").string()));
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Output(), HasSubstr(R"("drawCalls")")) << game.Errors();
    EXPECT_THAT(game.Errors(), Not(HasSubstr("LeakSanitizer")));
    EXPECT_GT(std::filesystem::file_size(profile / "lobby.png"), 10'000u);
}

}  // namespace
}  // namespace Brindlecove::Testing
