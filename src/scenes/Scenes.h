#pragma once

#include "engine/Engine.h"

/// The game's scenes. A builder lays a scene out and wires its components together; the rules are theirs.
namespace Brindlecove::Scenes {

inline constexpr const char* kFirstScene = "1 Loading";

/// Makes every scene known to the world by its name.
void DefineAll(World& world);

void BuildLoading(SceneObject& root);
void BuildGameplay(SceneObject& root);
void BuildFooter(SceneObject& root);
void BuildShop(SceneObject& root);
void BuildHero(SceneObject& root);
void BuildBattleInterface(SceneObject& root);
void BuildBuddies(SceneObject& root);
void BuildGuardian(SceneObject& root);
void BuildTutorial(SceneObject& root);
void BuildMap(SceneObject& root);
void BuildNewHero(SceneObject& root);
void BuildSettings(SceneObject& root);
void BuildEvo(SceneObject& root);

}  // namespace Brindlecove::Scenes
