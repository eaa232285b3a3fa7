#pragma once

#include "engine/physics/Layers.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

class Enemy;

/// The unseen point at which an enemy's melee blow lands.
class DamageDealer : public Component {
public:
    float radius = 1;
    LayerMask hitMask = kAllLayers;

    /// Takes one from the pool, in front of the enemy, and deals the damage to the enemy's target.
    static void Strike(const Enemy& enemy, float damageDeal);

    void GiveSingleDamage(HitableObject* target, float damageDeal, Side mySide);
    /// To all of the other side within its radius. It is only spent if there was anyone.
    void GiveDamage(float damageDeal, Side mySide);
};

}  // namespace Brindlecove::Gameplay
