// The whole game's frame, up to the finished draw list, while a finger scrolls a bag of 500 items.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "driver/Driver.h"
#include "engine/render/Stage.h"
#include "managers/HeroManager.h"

namespace Brindlecove {
namespace {

constexpr int kItems = 500;

void ScrollTheBag(benchmark::State& state, Tools::Driver& driver) {
    driver.Until("Tab.Hero");
    auto& items = Managers::HeroManager::Instance().Data().OwnedItems;
    for (int i = 0; i < kItems; ++i) items.push_back(Data::HeroItem::Of(SlotType{i % 4}, Rarity{i % 5}));
    driver.Tap("Tab.Hero");
    driver.Wait(1);

    const auto controls = driver.Controls();
    const Vec2 middle = std::ranges::find(controls, "Hero.Bag", &Tools::Driver::ControlInfo::name)->rect.Center();
    Stage& stage = World::Get().Use<Stage>();
    driver.Press(middle);
    float swing = 0;
    for (auto _ : state) {
        driver.Move(middle - Vec2{0, 250 * (1 - std::cos(swing += 0.05f))});
        benchmark::DoNotOptimize(stage.Draw());
    }
    state.counters["quads"] = static_cast<double>(stage.Draw().QuadCount());
}

void HeroScreen(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brindlecove-hero-screen-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences.json") << R"({"TutorialPhaseType":16})";
    {
        App::Options options;
        options.platform = {.dataDir = folder, .flushWrites = false, .echoLog = false};
        Tools::Driver driver(options);
        ScrollTheBag(state, driver);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(HeroScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brindlecove
