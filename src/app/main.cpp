#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Game.h"
#include "app/Surround.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Finger.h"
#include "engine/ui/Stage.h"
#include "engine/window/Display.h"

namespace Brindlecove::App {
namespace {

using namespace std::chrono_literals;

/// Seconds since the process began, as the kernel counts it: dynamic linking and static set-up included.
double SecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // The name in brackets may hold spaces.
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }  // The 22nd is the start, in clock ticks.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

void Play(const Options& options) {
    Game game(options);
    Display display({.title = "Brindlecove", .size = options.window, .icon = "icon/app", .surround = DrawSurround});
    AudioDevice::Get().Open();

    int drawn = 0;
    auto frameStart = std::chrono::steady_clock::now();
    while (display.Poll(Finger::Get())) {
        const auto previous = std::exchange(frameStart, std::chrono::steady_clock::now());
        game.SetScreenSize(display.ScreenSize());
        game.RunFrame(std::chrono::duration<float>(frameStart - previous).count());

        const bool seen = !display.IsMinimized();
        if (seen) {
            display.Draw(World::Get().Use<Stage>().Draw());
            display.Present();
            if (!drawn++)
                Log::Info("The first frame was on screen {:.0f} ms after launch", SecondsSinceLaunch() * 1000);
        }
        // Presenting waits for the screen's refresh where it can. This is for where it does not.
        std::this_thread::sleep_until(frameStart + (seen ? 4ms : 50ms));
    }
}

}  // namespace
}  // namespace Brindlecove::App

int main(int argc, char** argv) {
    using namespace Brindlecove::App;
    return Main(argc, argv, Player::Person, Play);
}
