#pragma once

#include "engine/Engine.h"
#include "engine/physics/Layers.h"

namespace Brindlecove::Gameplay {

/// The height of the line on which feet stand.
inline constexpr float kGroundY = 1.4f;

/// The field's physics layers. Enemies walk in three lanes, and only those of one lane stand in each other's way.
namespace Layer {
enum : int {
    /// Shots, slashes, fields and zones: triggers that notice every fighter.
    Default,
    Ground,
    Player,
    Enemy1,
    Enemy2,
    Enemy3,
    Foot1,
    Foot2,
    Foot3,
    EnemyFly,
    /// An enemy that is knocked back passes through the others, and can still be hit.
    EnemyNoCollide,
    /// A camp can be hit, but enemies walk out of it.
    Camp,
    /// The party's melee blows, which would otherwise be spent on their own swinger.
    Strike,
    /// Where shots end: a little way under the ground.
    BulletDestroyer,
    /// Triggers that only the party sets off: where the hero halts, and where the road is laid on. A crowd can stand
    /// in them without each of its fighters being told so at every step.
    PartyZone,
};
}

inline constexpr LayerMask kWalkerLayers =
    MaskOf(Layer::Enemy1, Layer::Enemy2, Layer::Enemy3, Layer::Foot1, Layer::Foot2, Layer::Foot3);
inline constexpr LayerMask kEnemyLayers = kWalkerLayers | MaskOf(Layer::EnemyFly, Layer::EnemyNoCollide);
/// Everything that has health.
inline constexpr LayerMask kHitableLayers = kEnemyLayers | MaskOf(Layer::Player, Layer::Camp);

/// The names of the layers, and which of them meet.
Layers BattleLayers();

/// What is drawn over what on the field, from back to front.
namespace Sorting {
enum : int { Scenery = -3, Camps, Shadows, Figures, Front, Shots, Effects, Bars, Numbers };
}

}  // namespace Brindlecove::Gameplay
