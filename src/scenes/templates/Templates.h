#pragma once

#include <vector>

#include "data/GuardianConfig.h"
#include "data/StageConfig.h"
#include "systems/ObjectPooler.h"

/// The recipes of everything that appears on the field. The lists together are the battle's pool.
namespace Brindlecove::Scenes {

/// From the hero to the front of his body.
inline constexpr float kHeroFront = 0.95f;

using PoolList = std::vector<Systems::ObjectPoolItem>;

/// Buddies, enemies, their shots, and what hits and deaths leave: bars, numbers, parts and smoke.
PoolList FighterTemplates();
/// What the skills throw, burn and carry.
PoolList SkillTemplates();
/// Ground tiles, camps and flying coins.
PoolList FieldTemplates();

/// The hero, "Monkey", who is part of the scene and never pooled.
void BuildMonkey(SceneObject& object);
Template GuardianTemplate(const Data::GuardianData& guardian);
Template CampTemplate(const Data::SpawnerEnemyData& data);

/// Halts the party before a camp, a guardian or a stump of that width.
SceneObject& AddStopZone(SceneObject& obstacle, float halfWidth);

}  // namespace Brindlecove::Scenes
