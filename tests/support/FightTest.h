/*
 * Builds controlled fights on top of the full game, so that a test can measure one fighter at a
 * time. `Begin` and `MeetGuardian` each patch a save, launch the game and then quiet the hero
 * through the live `GameManager`. The other helpers act on that running game, so one of those two
 * has to come first. References they return belong to the current launch and don't outlast it.
 */
#pragma once

#include "data/Config.h"
#include "engine/ui/Label.h"
#include "gameplay/effects/TextPopOut.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/Guardian.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {

/// A run on an empty road, with a hero who stands still and holds his hand until a test says otherwise.
class FightTest : public GameTest {
protected:
    static constexpr float kSturdy = 100000;

    static Gameplay::GameManager& Game() { return Gameplay::GameManager::Instance(); }
    static Gameplay::Players& Hero() { return *Game().monkeyPlayer; }
    static float X(const Component& thing) { return thing.Object().Position().x; }
    static float Wounds(const Gameplay::Fighter& fighter) {
        return fighter.hitableObject->maxHealth - fighter.hitableObject->health;
    }

    // The save is patched before the launch so that the run starts with no buddies and on the
    // given stage. Camps are disabled before the run starts, which leaves the road to whatever
    // `Send` adds.
    void Begin(int stage = 0) {
        profile.PatchSave("BuddyGameplayData", {{"Buddies", nlohmann::json::array()}, {"CurrentStage", stage}});
        Launch();
        Game().DisableAllEnemyBaseCamps();
        Game().SetIsStart(true);
        Hero().isStop = true;
        Hero().characterStats.range = 0;
        Hero().hitableObject->SetHealth(kSturdy);
        driver->Wait(2);
    }

    // A negative distance puts the enemy behind the hero. The name picks both the object to spawn
    // and its entry in the config, so it has to be known to both.
    static Gameplay::Enemy& Send(const std::string& name, float ahead) {
        Gameplay::Enemy& enemy = *Game().Spawn<Gameplay::Enemy>(name, {X(Hero()) + ahead, Gameplay::kGroundY});
        enemy.SetStat(Data::FindCharacter(Data::Config::Get().enemies, name)->characterStats);
        Game().AddEnemy(enemy);
        return enemy;
    }

    /// One that neither moves, strikes nor dies.
    static Gameplay::Enemy& Dummy(float ahead, const std::string& name = "Skeleton") {
        Gameplay::Enemy& enemy = Send(name, ahead);
        enemy.hitableObject->SetHealth(kSturdy);
        enemy.characterStats.range = 0;
        // Not every enemy has a part that moves it.
        if (enemy.moveableObject) enemy.moveableObject->SetSpeedMultiplier(0);
        return enemy;
    }

    /// At the front of the formation, with no critical hits.
    static Gameplay::Players& Field(const std::string& name) {
        Gameplay::Players& buddy =
            *Game().SpawnBuddies(name, Game().buddiestPos.back()->Position().x)->Get<Gameplay::Players>();
        buddy.characterStats.critRate = 0;
        return buddy;
    }

    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (const auto& number : World::Get().FindAll<Gameplay::TextPopOut>())
            texts.push_back(number->textPopOut->Text());
        return texts;
    }

    /// The damage of each hit that a fighter takes in that time.
    std::vector<float> HitsOn(Gameplay::Fighter& fighter, float seconds) {
        std::vector<float> hits;
        Entity witness;
        // Each hit counts as the growth in wounds since the one before: totals of 30 and then 50
        // are recorded as 30 and 20. Wounds taken before the call are left out, because `before`
        // starts from them.
        fighter.hitableObject->OnHit.Subscribe(witness, [&, before = Wounds(fighter)]() mutable {
            hits.push_back(Wounds(fighter) - before);
            before = Wounds(fighter);
        });
        driver->Wait(seconds);
        return hits;
    }

    // Takes the place of `Begin`, since it launches the game by itself.
    Gameplay::Guardian& MeetGuardian(int damageProgress) {
        profile.PatchSave("GuardianPlayerData", {{"damageProgress", damageProgress}});
        Launch();
        Game().StartBoss();
        Hero().characterStats.range = 0;
        Hero().hitableObject->SetHealth(kSturdy);
        driver->Wait(0.1f);
        return *World::Get().Find<Gameplay::Guardian>();
    }
};

}  // namespace Brindlecove::Testing
