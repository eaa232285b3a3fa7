#include "gameplay/enemies/DamageDealer.h"

#include "engine/physics/Physics.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/FoeOf.h"

namespace Brindlecove::Gameplay {

// The position only places the dealer. The damage goes to the enemy's current target, however far
// that is from the point.
void DamageDealer::Strike(const Enemy& enemy, float damageDeal) {
    const Vec2 at = enemy.Object().Position() + Vec2{-1, 0.5f};
    if (auto* dealer = GameManager::Instance().Spawn<DamageDealer>("DamageDealer", at))
        dealer->GiveSingleDamage(enemy.GetTarget(), damageDeal, enemy.side);
}

// Switches the dealer off even when the target is missing or on the same side.
void DamageDealer::GiveSingleDamage(HitableObject* target, float damageDeal, Side mySide) {
    if (target && target->side != mySide) target->GetDamage(damageDeal);
    Object().SetActive(false);
}

// The colliders are gathered before the first hit switches the dealer off, so the rest are still
// struck.
void DamageDealer::GiveDamage(float damageDeal, Side mySide) {
    for (const Collider* collider : Physics::Get().OverlapCircle(Object().Position(), radius, hitMask))
        if (HitableObject* target = FoeOf(mySide, collider->Object())) GiveSingleDamage(target, damageDeal, mySide);
}

}  // namespace Brindlecove::Gameplay
