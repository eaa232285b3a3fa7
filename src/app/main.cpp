#include <chrono>
#include <thread>

#include "app/Game.h"
#include "app/Surround.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Finger.h"
#include "engine/render/Display.h"
#include "engine/render/Stage.h"

namespace Brindlecove::App {
namespace {

using namespace std::chrono_literals;

void Play(const Options& options) {
    Game game(options);
    Display display({.title = "Brindlecove", .size = options.window, .icon = "icon/app", .surround = DrawSurround});
    AudioDevice::Get().Open();

    auto frameStart = std::chrono::steady_clock::now();
    while (display.Poll(Finger::Get())) {
        const auto previous = std::exchange(frameStart, std::chrono::steady_clock::now());
        game.SetScreenSize(display.ScreenSize());
        game.RunFrame(std::chrono::duration<float>(frameStart - previous).count());

        const bool seen = !display.IsMinimized();
        if (seen) {
            display.Draw(World::Get().Use<Stage>().Draw());
            display.Present();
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
