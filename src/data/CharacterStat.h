#pragma once

#include <string>

#include "data/Reflection.h"

namespace Brindlecove::Data {

NAMED_ENUM(AttackType, Slash, SingleProjectile, AoeDamage, SingleProjectileExplode)

/// A character's stats. Each figure in battle works on its own copy. Rates and chances are percentages.
struct CharacterStat {
    using AttackType = Data::AttackType;

    /// Also the character's name in the battle pool.
    std::string characterName;
    float baseHP = 0;
    float baseATK = 0;
    float range = 0;
    float aoe = 0;
    float attackCooldown = 0;
    float attackDuration = 0;
    float projectileSpeed = 0;
    float critRate = 0;
    float critDamage = 0;
    float coinReward = 0;
    float lifeSteal = 0;
    float knockbackChance = 0;
    float stunDuration = 0;
    float airborneTime = 0;
    float cooldownReduction = 0;
    float projectilePlus = 0;
    float poisonDuration = 0;
    float breathDuration = 0;
    float aoeValue = 0;
    float slowDuration = 0;
    float venomEffect = 0;
    float healingEffect = 0;
    float healingDuration = 0;
    float passiveCooldown = 0;
    float ressurectAlly = 0;
    AttackType attackTypeEnum = AttackType::Slash;

    CharacterStat& CopyFrom(const CharacterStat* other) { return other ? *this = *other : *this; }
};

}  // namespace Brindlecove::Data
