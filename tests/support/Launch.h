#pragma once

#include "engine/Engine.h"
#include "platform/Services.h"

namespace Brindlecove::Testing {

/// One launch of the game on a data folder, without its scenes: the services and a world, on a virtual clock.
class Launch {
public:
    explicit Launch(const Platform::Options& options) : services(ForTests(options)) {}

    void RunFrames(int count = 1) {
        while (count-- > 0) {
            services.Update(1.f / 60);
            world.RunFrame(1.f / 60);
        }
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }

    /// False when the condition has not come to hold within twenty seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20 * 60 && !condition(); ++frame) RunFrames();
        return condition();
    }

    Platform::Services services;
    World world;

private:
    static Platform::Options ForTests(Platform::Options options) {
        if (!options.startTime) options.startTime = Platform::Calendar::Parse("2027-01-15T12:00:00");
        options.flushWrites = false;
        return options;
    }
};

}  // namespace Brindlecove::Testing
