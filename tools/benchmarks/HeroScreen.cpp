// The whole game's frame, up to the finished draw list, while a finger scrolls a bag of 500 items.

#include <benchmark/benchmark.h>

#include "benchmarks/BenchGame.h"
#include "engine/ui/Stage.h"
#include "managers/HeroManager.h"

namespace Brindlecove {
namespace {

constexpr int kItems = 500;

void HeroScreen(benchmark::State& state) {
    BenchGame game;
    Tools::Driver& driver = game.driver;
    auto& items = Managers::HeroManager::Instance().Data().OwnedItems;
    // The remainders by 4 and 5 repeat together only after 20 items, so the 500 hold each of the
    // 20 pairs 25 times.
    for (int i = 0; i < kItems; ++i) items.push_back(Data::HeroItem::Of(SlotType{i % 4}, Rarity{i % 5}));
    driver.Tap("Tab.Hero");
    driver.Wait(1);

    const auto controls = driver.Controls();
    const Vec2 middle = std::ranges::find(controls, "Hero.Bag", &Tools::Driver::ControlInfo::name)->rect.Center();
    Stage& stage = World::Get().Use<Stage>();
    // The finger goes down before the timing starts and is not lifted in the loop, so each move
    // below is part of one long drag.
    driver.Press(middle);
    float swing = 0;
    for (auto _ : state) {
        // The offset runs from 0 to 500 pixels upwards and back, once in about 126 rounds (2π /
        // 0.05). Move also runs the game's frame, so that is timed along with the drawing.
        driver.Move(middle - Vec2{0, 250 * (1 - std::cos(swing += 0.05f))});
        benchmark::DoNotOptimize(stage.Draw());
    }
    state.counters["quads"] = static_cast<double>(stage.Draw().QuadCount());
}
BENCHMARK(HeroScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brindlecove
