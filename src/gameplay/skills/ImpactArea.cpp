/*
 * Rolls one blow and deals it to the foes found in the circle around centerRadius.
 */
#include "gameplay/skills/ImpactArea.h"

#include "engine/physics/Physics.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/units/Fighter.h"
#include "gameplay/units/FoeOf.h"

namespace Brindlecove::Gameplay {

// The derived class must have set the side, damage, critical values and radius before it calls
// this.
void ImpactArea::FireHit() {
    const Blow blow = Blow::Roll(damage, critRate, critDamage);
    for (Collider* collider : Physics::Get().OverlapCircle(centerRadius->Position(), radius, kHitableLayers))
        if (HitableObject* foe = FoeOf(side, collider->Object())) foe->GetDamage(blow.damage, blow.isCrit);
}

}  // namespace Brindlecove::Gameplay
