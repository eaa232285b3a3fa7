// The whole game, undrawn, in a fight that never ends: a full party against a crowd that is refilled as it falls.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "data/Config.h"
#include "driver/Driver.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"

namespace Brindlecove {
namespace {

using namespace Gameplay;

void Refill(GameManager& game, std::size_t crowd) {
    while (game.enemyList.size() < crowd) {
        const Data::CharacterStat& stats = Random::Pick(Data::Config::Get().enemies).characterStats;
        const float x = game.monkeyPlayer->Object().Position().x + Random::Range(6, 20);
        Enemy& enemy = *game.Spawn<Enemy>(stats.characterName, {x, kGroundY});
        enemy.SetStat(stats);
        game.AddEnemy(enemy);
    }
    game.monkeyPlayer->hitableObject->health = 1e6;
    for (const auto& buddy : game.buddiesList) buddy->hitableObject->health = 1e6;
}

void Play(benchmark::State& state, const std::filesystem::path& folder) {
    App::Options options;
    options.platform = {.dataDir = folder, .flushWrites = false, .echoLog = false};
    options.seed = 1;
    Tools::Driver driver(options);
    driver.Until("Battle.Start");
    driver.Tap("Battle.Start");
    driver.Wait(1);

    GameManager& game = GameManager::Instance();
    game.DisableAllEnemyBaseCamps();
    game.monkeyPlayer->isStop = true;
    for (const char* name : {"Rabbit", "Rooster", "Pig"}) game.SpawnBuddies(name, 0);
    const auto frame = [&] {
        Refill(game, state.range(0));
        driver.RunFrame();
    };
    for (int i = 0; i < 600; ++i) frame();  // Until the crowd has pressed up to the line.

    for (auto _ : state) frame();
    state.counters["times real time"] = {Tools::Driver::kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

void FightFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brindlecove-fight-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences.json") << R"({"TutorialPhaseType":16})";
    Play(state, folder);
    std::filesystem::remove_all(folder);
}

// The most that a camp sends at once, and ten times that.
BENCHMARK(FightFrame)->Arg(15)->Arg(150)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brindlecove
