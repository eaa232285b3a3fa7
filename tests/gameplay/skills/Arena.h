#pragma once

#include "data/Config.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/BuddySkill.h"
#include "gameplay/skills/SetBuffDebuff.h"
#include "gameplay/units/Players.h"
#include "support/GameTest.h"

namespace Brindlecove::Testing {

using namespace Gameplay;

/// A running battle in which nothing happens by itself: the camps are gone, the party stands still with its weapons
/// lowered, and the only enemies are dummies.
class Arena : public GameTest {
public:
    static constexpr float kDummyHealth = 100000;

    void SetUp() override {
        Launch();
        Tap("Battle.Start", 0.5f);
        for (const auto& camp : Battle().enemyBaseCamps) camp->Object().SetActive(false);
        Hero().isStop = true;
        Hero().weaponAnimator->SetEnabled(false);
        Clear();
    }

    static GameManager& Battle() { return GameManager::Instance(); }
    static Players& Hero() { return Battle().GetMonkeyPlayer(); }
    void Wait(float seconds) const { driver->Wait(seconds); }

    /// Sends everybody but the hero back to the pool, and lets what they began run out.
    void Clear() const {
        for (const auto& unit : std::vector(Battle().buddiesList)) unit->Object().SetActive(false);
        for (const auto& enemy : std::vector(Battle().enemyList)) enemy->Object().SetActive(false);
        Wait(16);
    }

    Players& Field(BuddyId id, int atkLevel = 0) {
        const float x = Battle().buddiestPos.back()->Position().x;
        buddy = Battle().SpawnBuddies(EnumName(id), x)->Get<Players>();
        buddy->SetUpAtkLevel(atkLevel);
        buddy->weaponAnimator->SetEnabled(false);
        Wait(1);
        return *buddy;
    }

    void Evolve(int ability) const {
        SetBuffDebuff::ApplyEvolution(*buddy, {Data::EvoType::Buddy, ability, 0, buddy->GetBuddyId()});
    }

    /// An enemy that neither walks nor strikes, that far ahead of the buddy, or else of the hero.
    Enemy& Dummy(float ahead, float health = kDummyHealth) const {
        const float x = (buddy && buddy->IsLive() ? *buddy : Hero()).Object().Position().x + ahead;
        Data::CharacterStat stats = Data::Config::Get().enemies.front().characterStats;
        stats.range = 0;
        Enemy& enemy = *Battle().Spawn<Enemy>(stats.characterName, {x, kGroundY});
        enemy.SetStat(stats);
        enemy.hitableObject->SetHealth(health);
        enemy.moveableObject->maxSpeed = 0.0001f;
        enemy.moveableObject->OnMove.Clear();
        Battle().AddEnemy(enemy);
        Wait(0.1f);
        return enemy;
    }

    /// Casts at once, without the animation.
    void Cast(float thenWait = 0.1f) const {
        buddy->skill->UseSkill();
        Wait(thenWait);
    }
    /// Casts through the animation, and stops at the frame in which the object comes out of the pool.
    void CastUntil(const std::string& pooled) const {
        buddy->UseSkill();
        ASSERT_TRUE(driver->WaitFor([&] { return Out(pooled) > 0; }, 2));
    }

    float SecondsWhile(const std::function<bool()>& condition) const {
        const double start = Time().realNow;
        driver->WaitFor([&] { return !condition(); }, 20);
        return static_cast<float>(Time().realNow - start);
    }

    /// The damage or, below 0, the healing that a fighter takes meanwhile.
    static float Suffers(const Fighter& fighter, const std::function<void()>& action) {
        const float before = fighter.hitableObject->health;
        action();
        return before - fighter.hitableObject->health;
    }
    static float Lost(const Fighter& fighter) {
        return fighter.hitableObject->maxHealth - fighter.hitableObject->health;
    }
    static void Wound(const Fighter& fighter) { fighter.hitableObject->health = 1; }

    /// How many objects of that name are out of the pool. They can be sent back in passing.
    static int Out(const std::string& name, bool putBack = false) {
        std::vector<SceneObject*> found;
        Battle().Object().Scene().Walk([&](SceneObject& object) {
            if (object.name == name && object.IsActiveSelf()) found.push_back(&object);
        });
        if (putBack)
            for (SceneObject* object : found) object->SetActive(false);
        return static_cast<int>(found.size());
    }

    // The buddy's power, worked out from the configuration. Its lasting level is 1.

    const Data::CharacterDataSO& Numbers() const { return buddy->CharacterData(); }
    float LevelPower() const { return Numbers().baseDamageSkill + Numbers().damageSkillPerUpgrade * buddy->atkLevel; }
    float Power(float basis) const { return LevelPower() + Numbers().percentageDamageSkill / 100 * basis; }
    float HealthPower() const { return Power(buddy->hitableObject->maxHealth); }
    float DamagePower() const { return Power(buddy->GetTotalDamage()); }

    Ref<Players> buddy;
};

}  // namespace Brindlecove::Testing
