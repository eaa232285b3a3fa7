#include <malloc.h>

#include "data/Config.h"
#include "gameplay/enemies/Guardian.h"
#include "gameplay/run/GameManager.h"
#include "soak/SoakTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Brindlecove::Testing {
namespace {

using Gameplay::GameManager;

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// How many objects there are of each name.
std::map<std::string, int> Census() {
    std::map<std::string, int> counts;
    for (const auto& component : World::Get().FindAll<Component>(Among::All)) ++counts[component->Object().name];
    return counts;
}

/// The names that have become more since an earlier census.
std::string GrowthSince(std::map<std::string, int> earlier) {
    std::string text;
    for (const auto& [name, count] : Census())
        if (count > earlier[name]) text += fmt::format("{} +{}, ", name, count - earlier[name]);
    return text;
}

/// What the game holds on to at one moment.
struct Holdings {
    std::size_t objects = World::Get().ObjectCount();
    std::size_t routines = World::Get().RoutineCount();
    std::size_t tweens = Tween::Count();
    std::size_t kilobytes = HeapBytes() >> 10;
};

class EnduranceTest : public SoakTest {
protected:
    static constexpr int kRunsPerRound = 5;

    void TapIfThere(const std::string& control) {
        if (IsReachable(control)) Tap(control, 0.1f);
    }

    /// With a full party, and every skill cast as often as it can be.
    void Fight() {
        driver->Wait(0.5f);
        for (const std::string card : {"Card0", "Card1", "Card2"}) {
            TapIfThere(card + ".Add");
            TapIfThere(card + ".Hire" + card.back());
        }
        for (int second = 0; second < (IsLongForm() ? 20 : 3); ++second) {
            GameManager::Instance().IncreaseChi(20);
            for (const char* skill : {"Skill.0", "Skill.1", "Skill.2"}) TapIfThere(skill);
            driver->Wait(1);
        }
    }

    /// One run for each way in which a run can end, and back to the start of the next.
    void PlayRound() {
        GameManager& game = GameManager::Instance();
        for (const bool fall : {true, false}) {
            for (const char* control : {"Tab.Boss", "Guardian.Choose", "Guardian.Start"}) Tap(control);
            Fight();
            if (fall) game.SetAllBuddyDead();
            FindTheWayTo("Tab.Boss");
            FindTheWayTo("Battle.Start");
        }
        const auto win = [&] {
            while (game.isStart) game.DestroyEnemyCurrentBaseCamp();
        };
        for (const std::function<void()>& end :
             {std::function<void()>(win), {[&] { game.SetAllBuddyDead(); }}, {[] {}}}) {
            Tap("Battle.Start");
            Fight();
            end();
            FindTheWayTo("Battle.Start");
            driver->Wait(3);  // A win's rewards come a moment after the lobby.
            FindTheWayTo("Battle.Start");
        }
    }

    void Play(int runs) {
        for (; runs > 0; runs -= kRunsPerRound) {
            PlayRound();
            const Holdings now;
            fmt::print("{} objects, {} routines, {} tweens, {} kB\n", now.objects, now.routines, now.tweens,
                       now.kilobytes);
        }
    }
};

TEST_F(EnduranceTest, RunAfterRunTheGameHoldsNoMore) {
    // The last stage is played again and again, so no new kind of enemy has to be made.
    Launch();
    const int lastStage = std::ssize(Data::Config::Get().stages) - 1;
    Quit();
    Enrich(profile, lastStage);
    profile.PatchSave("HeroData", {{"PouchLevel", 50}});
    Launch();

    const int half = IsLongForm() ? 25 : 10;
    Play(half);
    const auto census = Census();
    const Holdings halfway;
    Play(half);
    const Holdings last;

    // Pools grow to the busiest moment so far, which chance may still top by a little.
    EXPECT_LE(last.objects, halfway.objects * 1.02) << GrowthSince(census);
    EXPECT_LE(last.kilobytes, halfway.kilobytes * 1.03);
    EXPECT_LE(last.routines, halfway.routines + 3);
    EXPECT_LE(last.tweens, halfway.tweens + 3);
    EXPECT_LE(World::Get().FindAll<Gameplay::Guardian>(Among::All).size(), 1u);
}

}  // namespace
}  // namespace Brindlecove::Testing
