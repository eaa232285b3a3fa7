#pragma once

#include <vector>

#include "data/CharacterStat.h"
#include "data/GlobalEnum.h"
#include "engine/animation/Rig.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// What buffs and evolutions have made of a fighter's stats. All are 1 at the start of a life.
struct Multipliers {
    float multDamage = 1, multRange = 1, multAoe = 1, multAttackCooldown = 1, multAttackDuration = 1;
    float multProjectileSpeed = 1, multCritRate = 1, multCritDamage = 1;
};

/// The damage of one blow, once luck has had its say.
struct Blow {
    float damage = 0;
    bool isCrit = false;

    /// The rate and the bonus are percentages.
    static Blow Roll(float damage, float critRate, float critDamage);
};

/// What friend and foe have in common: a figure with stats that buffs can change, and a target. It flashes when it is
/// hit and falls apart when it dies.
class Fighter : public Component, public Multipliers {
public:
    Data::CharacterStat characterStats;
    Side side = Side::Player;
    Ref<Rig> rig;
    /// How much of a hit's flash its figure shows.
    float flashStrength = 1;
    Ref<HitableObject> hitableObject;
    /// The parts of its figure.
    std::vector<Ref<SpriteRenderer>> allRenderers;
    /// What it is attacking, if anything.
    Ref<SceneObject> target;

    const std::string& Name() const { return characterStats.characterName; }
    Data::CharacterStat& GetCharacterStats() { return characterStats; }
    HitableObject& GetHitableObject() const { return *hitableObject; }

    virtual float GetTotalDamage() const = 0;
    Blow RollBlow() const { return Blow::Roll(GetTotalDamage(), GetCritRate(), GetCritDamage()); }
    float GetTotalRange() const { return characterStats.range * multRange; }
    float GetTotalAOE() const { return characterStats.aoe * multAoe; }
    float GetAttackDuration() const { return characterStats.attackDuration * multAttackDuration; }
    float GetProjectileSpeed() const { return characterStats.projectileSpeed * multProjectileSpeed; }
    float GetCritRate() const { return characterStats.critRate * multCritRate; }
    float GetCritDamage() const { return characterStats.critDamage * multCritDamage; }

    /// A negative value is a debuff, or takes a buff back.
    virtual void SetBuff(StatType statType, float value, bool isPercentage);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// Further hits show nothing new for as long as the tween that this answers is playing.
    virtual Tween GetHitEffect() = 0;
    virtual void DeadState() = 0;

    /// The health that a buff starts from.
    virtual float BuffedHealth() const { return hitableObject->health; }
    /// Turns the figure that white, and lets it fade back.
    Tween Flash(float amount);
    /// Throws its parts about, or makes them vanish.
    void FallApart(bool instant) const;
    static void WarnOfUnknown(StatType statType);

private:
    void SetFlash(float amount);

    Tween hitEffect, flash;
};

}  // namespace Brindlecove::Gameplay
