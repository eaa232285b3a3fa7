// The whole game in fights that never end: the party cannot fall, and the crowd is refilled as it does.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "benchmarks/BenchGame.h"
#include "benchmarks/FrameTimes.h"
#include "data/Config.h"
#include "engine/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Stage.h"
#include "engine/window/Display.h"
#include "gameplay/enemies/Guardian.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"

namespace Brindlecove {
namespace {

using namespace Gameplay;

class Fight {
public:
    /// With a crowd of none, the fight is against the guardian.
    explicit Fight(std::size_t crowd) : crowd(crowd) {
        if (crowd == 0) {
            Tap("Tab.Boss");
            Tap("Guardian.Choose");
        }
        Tap(crowd == 0 ? "Guardian.Start" : "Battle.Start");
        guardian = World::Get().Find<Guardian>();
        game.DisableAllEnemyBaseCamps();
        game.monkeyPlayer->isStop = crowd > 0;
    }

    void FieldRecruits() {
        for (const char* name : {"Rabbit", "Rooster", "Pig"}) game.SpawnBuddies(name, 0);
        WarmUp();
    }

    /// The three busiest buddies, with all their abilities, casting without pause at double speed.
    void FieldVeterans() {
        int slot = 0;
        for (const BuddyId id : {BuddyId::Rooster, BuddyId::Snake, BuddyId::Dragon}) {
            std::vector<Data::EvoChoice> evolutions(4);
            for (int ability = 0; ability < 4; ++ability)
                evolutions[ability] = {Data::EvoType::Buddy, ability, ability, id};
            game.SpawnBuddiesAfterReset(std::string(EnumName(id)), 25, 10, evolutions, slot++);
        }
        casting = true;
        Tap("Battle.Speed");
        WarmUp();
    }

    void RunFrame() {
        while (game.enemyList.size() < crowd) {
            const Data::CharacterStat& stats = Random::Pick(Data::Config::Get().enemies).characterStats;
            const float x = game.monkeyPlayer->Object().Position().x + Random::Range(6, 20);
            Enemy& enemy = *game.Spawn<Enemy>(stats.characterName, {x, kGroundY});
            enemy.SetStat(stats);
            game.AddEnemy(enemy);
        }
        if (guardian) guardian->hitableObject->health = 1e8;
        Sustain(*game.monkeyPlayer);
        for (const auto& buddy : game.buddiesList) Sustain(*buddy);
        bench.driver.RunFrame();
    }

    bool IsOn() const { return game.isStart && bench.driver.Game().ErrorCount() == 0; }

private:
    void Tap(const std::string& control) {
        bench.driver.Until(control);
        bench.driver.Tap(control);
        bench.driver.Wait(1);
    }
    void Sustain(Players& unit) const {
        unit.hitableObject->health = 1e6;
        if (casting && Time().frame % 90 == 0) unit.UseSkill();
    }
    /// Until the crowd has pressed up to the line.
    void WarmUp() {
        for (int i = 0; i < 600; ++i) RunFrame();
    }

    BenchGame bench;
    GameManager& game = GameManager::Instance();
    Ref<Guardian> guardian;
    std::size_t crowd;
    bool casting = false;
};

constexpr int kFullCrowd = 15;

const DrawList& DrawStage() { return World::Get().Use<Stage>().Draw(); }

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Nothing drawn: how fast a script can play, and how the cost grows with ten times the enemies.
void UndrawnFight(benchmark::State& state) {
    Fight fight(state.range(0));
    fight.FieldRecruits();
    for (auto _ : state) fight.RunFrame();
    if (!fight.IsOn()) state.SkipWithError("The fight broke off");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["timesRealTime"] = {Tools::Driver::kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(UndrawnFight)->Arg(kFullCrowd)->Arg(10 * kFullCrowd)->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// Each frame up to its finished draw list, on the wall clock as the peers are timed, so that it also sees the waits
/// for the disk. The fight has warmed up by then, and every one of its frames counts. Beside that, the time that the
/// frame itself spent on the processor, which tells its own work from its waits.
void HeaviestFight(benchmark::State& state, std::size_t crowd) {
    Fight fight(crowd);
    fight.FieldVeterans();
    std::size_t drawCalls = 0;
    std::vector<double> working;
    working.reserve(static_cast<std::size_t>(state.max_iterations));
    FrameTimes(0).Measure(state, [&] {
        const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        fight.RunFrame();
        drawCalls = std::max(drawCalls, DrawStage().Batches().size());
        working.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
    });
    if (!fight.IsOn() || Time().scale != 2) state.SkipWithError("The fight broke off");
    FrameTimes::Pick(state, std::move(working), "cpuMedianMs", "cpuP99Ms");
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK_CAPTURE(HeaviestFight, Crowd, kFullCrowd)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HeaviestFight, Guardian, 0)->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// The same quads with nothing of ours between them and SDL: plain textures, one call a batch.
class StraightToSdl {
public:
    StraightToSdl() {
        for (const Atlas::Page& page : Atlas::Get().pages)
            pages.push_back(IMG_LoadTexture(renderer, AssetPath(page.file).c_str()));
    }

    void Take(const DrawList& list) {
        batches = list.Batches();
        vertices.clear();
        for (std::size_t quad = 0; quad < list.QuadCount(); ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const auto& [at, paint, uv] = list.Vertices()[quad * 4 + corner];
                vertices.push_back(
                    {{at.x, World::Get().screen.size.y - at.y}, std::bit_cast<SDL_Color>(paint), {uv.x, uv.y}});
            }
        }
    }

    void Draw() const {
        SDL_RenderClear(renderer);
        const SDL_Vertex* next = vertices.data();
        for (const auto& [page, clip, quads] : batches) {
            SDL_RenderGeometry(renderer, pages[page], next, static_cast<int>(quads * 6), nullptr, 0);
            next += quads * 6;
        }
    }

    /// Reading a pixel back waits until all is really drawn.
    void Finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

private:
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    std::vector<SDL_Texture*> pages;
    std::vector<DrawList::Batch> batches;
    std::vector<SDL_Vertex> vertices;
};

/// A whole drawn frame, logic and all, and straight after it the bare quads.
void DrawnFight(benchmark::State& state) {
    Fight fight(kFullCrowd);
    fight.FieldVeterans();
    Display display({.size = World::Get().screen.size, .offscreen = true});
    display.Draw(DrawStage());
    StraightToSdl straight;

    double ours = 0, bare = 0;
    for (auto _ : state) {
        ours -= Milliseconds(CLOCK_MONOTONIC);
        fight.RunFrame();
        const DrawList& list = DrawStage();
        display.Draw(list);
        straight.Finish();
        ours += Milliseconds(CLOCK_MONOTONIC);

        straight.Take(list);
        bare -= Milliseconds(CLOCK_MONOTONIC);
        straight.Draw();
        straight.Finish();
        bare += Milliseconds(CLOCK_MONOTONIC);
    }
    state.counters["oursMs"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["bareMs"] = {bare, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(DrawnFight)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brindlecove
