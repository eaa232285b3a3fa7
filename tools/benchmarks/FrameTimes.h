#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Brindlecove {

/// Times each frame on the wall clock, as the peers do: 60 frames to warm up, then 1,200 that count, unless a
/// benchmark warms up its own way. It reports the median and the 99th percentile in milliseconds, picked from the
/// sorted times as the peers pick them.
class FrameTimes {
public:
    static constexpr int kWarmUp = 60, kCounted = 1200, kFrames = kWarmUp + kCounted;

    explicit FrameTimes(int warmUp = kWarmUp) : warmUp(warmUp) {}

    template <class Frame>
    void Measure(benchmark::State& state, Frame frame) {
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            if (++frames > warmUp) times.push_back(spent.count());
        }
        Report(state);
    }

    /// Puts the median and the 99th percentile of some times into two counters, picked as the peers pick them.
    static void Pick(benchmark::State& state, std::vector<double> times, const char* median, const char* p99) {
        if (times.empty()) return state.SkipWithError("No frame was counted");
        std::ranges::sort(times);
        state.counters[median] = times[times.size() / 2];
        state.counters[p99] = times[times.size() * 99 / 100];
    }

private:
    void Report(benchmark::State& state) { Pick(state, std::move(times), "medianMs", "p99Ms"); }

    int warmUp, frames = 0;
    std::vector<double> times;
};

}  // namespace Brindlecove
