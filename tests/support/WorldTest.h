#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Brindlecove {

/// Collects the engine log. The test fails on any error line that it has not taken.
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) (level == Log::Level::Error ? errors : warnings).emplace_back(line);
        });
    }
    ~LogCapture() {
        Log::SetSink({});
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> errors, warnings;
};

/// A bare world with one empty scene.
class WorldTest : public testing::Test {
protected:
    void RunFrames(int count = 1) {
        while (count-- > 0) world.RunFrame(1.f / 60);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    LogCapture log;
    World world;
    SceneObject& scene = world.LoadSceneNow("Test", [](SceneObject&) {});
};

}  // namespace Brindlecove
