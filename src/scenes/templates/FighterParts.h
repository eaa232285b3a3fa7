#pragma once

#include <string>

#include "gameplay/run/BattleLayers.h"
#include "gameplay/units/Fighter.h"
#include "scenes/templates/Templates.h"

namespace Brindlecove::Scenes {

/// The four lists that make up FighterTemplates.
PoolList BuddyTemplates();
PoolList EnemyTemplates();
PoolList ShotTemplates();
PoolList AftermathTemplates();

/// An empty child that marks a point.
inline SceneObject& Marker(SceneObject& parent, std::string name, Vec2 at) {
    return parent.AddChild(std::move(name), Place::Center(at, {}));
}

/// Gives a fighter its health, its figure and its shadow. Answers the child that holds those two.
SceneObject& Embody(Gameplay::Fighter& fighter, const std::string& rig, Vec2 size);

/// The pool's name for what a figure shoots.
inline std::string ShotOf(const std::string& rig) { return rig + "-shot"; }

}  // namespace Brindlecove::Scenes
