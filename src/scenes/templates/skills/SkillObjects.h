#pragma once

#include "engine/Engine.h"

/// The builders of what the skills take from the pool.
namespace Brindlecove::Scenes::SkillObjects {

// Weapons.cpp
void BuildGourd(SceneObject& object);
void BuildClone(SceneObject& object);
void BuildMaul(SceneObject& object);
void BuildAxe(SceneObject& object);
void BuildDagger(SceneObject& object);

// Elements.cpp
void BuildFeatherRain(SceneObject& object);
void BuildFrost(SceneObject& object);
void BuildFireBurst(SceneObject& object);
void BuildFireField(SceneObject& object);
void BuildBlessing(SceneObject& object);

// Poisons.cpp
void BuildMist(SceneObject& object);
void BuildPoison(SceneObject& object);
void BuildPoisonBlast(SceneObject& object);
void BuildVenomBurst(SceneObject& object);
void BuildVenomMark(SceneObject& object);

}  // namespace Brindlecove::Scenes::SkillObjects
