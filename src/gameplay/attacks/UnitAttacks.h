#pragma once

#include <string>

#include "gameplay/attacks/IAttack.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

class Bullet;

/// The shape of all nine attacks: take something from the pool where the weapon is, and launch it at the unit's target.
class UnitAttack : public Component, public IAttack {
public:
    /// What it launches, unless the attack has a shot of its own.
    SpawnableObject spawnableObject = SpawnableObject::None;
    Ref<SceneObject> shootPoint;

    void SetPlayer(Players& owner) override { player = owner; }
    void Attack() override;
    /// Degrees from the weapon to the middle of a target.
    float GetRotationZToTarget(const SceneObject& target) const;

protected:
    /// The pool's name for what it launches.
    virtual std::string ShotName() const { return EnumName(spawnableObject); }
    /// One straight shot, unless the attack has a way of its own. There is a target.
    virtual void Launch();
    virtual void WarnOfNoTarget() const {}

    /// Missing if the pool has none.
    Bullet* TakeShot() const;
    void ShootStraight(float degrees) const;

    Ref<Players> player;
};

// The Rat's knife, the Rabbit's crescent and the Dog's bolt simply fly at the target.
class RatAttack : public UnitAttack {
    std::string ShotName() const override { return "RatBullet"; }
};

class RabbitAttack : public UnitAttack {
    std::string ShotName() const override { return "RabbitBullet"; }
};

class DogAttack : public UnitAttack {
    std::string ShotName() const override { return "DogBullet"; }
};

/// The hero's flying slash. A finger held on the field steers it.
class MonkeyAttack : public UnitAttack {
protected:
    std::string ShotName() const override { return "MonkeySlash"; }
    void Launch() override;
    void WarnOfNoTarget() const override;
};

/// A swing at whatever stands in front.
class MeleeAttack : public UnitAttack {
protected:
    void Launch() override;
};

class PigAttack : public MeleeAttack {};
class OxAttack : public MeleeAttack {};

/// A volley of lobbed arrows, each weaker than the one before.
class RoosterAttack : public UnitAttack {
protected:
    std::string ShotName() const override { return "BulletRooster"; }
    void Launch() override { Start(Volley()); }
    void WarnOfNoTarget() const override;

private:
    Routine Volley();
};

/// A ball of fire, and by luck a second one.
class DragonAttack : public UnitAttack {
public:
    /// From 0 to 1.
    void SetChanceDoubleAttack(float chance) { chanceDoubleAttack = chance; }

    void OnDisabled() override { chanceDoubleAttack = 0; }

protected:
    void Launch() override;
    void WarnOfNoTarget() const override;

private:
    void Breathe() const;
    Routine BreatheAgain();

    float chanceDoubleAttack = 0;
};

/// Globs of poison, one after the other.
class SnakeAttack : public UnitAttack {
public:
    void SetBulletCount(int count);

    void OnDisabled() override { bulletCount = kDefaultBulletCount; }

protected:
    void Launch() override { Start(Volley()); }

private:
    static constexpr int kDefaultBulletCount = 1;

    Routine Volley();

    int bulletCount = kDefaultBulletCount;
};

}  // namespace Brindlecove::Gameplay
