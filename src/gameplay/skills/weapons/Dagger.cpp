/*
 * Strikes every foe in a circle around the dagger in one pass, with poison, damage and, if the Rat
 * has the traits, a stun and a heal. Kills are reported to the ShadowPounce that threw it. The
 * damage was fixed before the loop, so they strengthen the next pounce and not this one.
 */
#include "gameplay/skills/weapons/Dagger.h"

#include "engine/physics/Physics.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/PoisonDebuff.h"
#include "gameplay/skills/ShadowPounce.h"
#include "gameplay/units/FoeOf.h"

namespace Brindlecove::Gameplay {

namespace {

/// Of the victim's full health, each second.
constexpr float kPoisonShare = 0.05f;
constexpr float kStunSeconds = 1;

}  // namespace

void Dagger::StartSlam(ShadowPounce& shadowPounce, float damage, float duration, bool isStun, bool isHeal) {
    for (Collider* collider : Physics::Get().OverlapCircle(Object().Position(), rangeExplosion, kHitableLayers)) {
        SceneObject& victim = collider->Object();
        HitableObject* foe = FoeOf(Side::Player, victim);
        if (!foe) continue;

        if (auto* poison = GameManager::Instance().Spawn<PoisonDebuff>("PoisonDebuff", victim.Position()))
            poison->SetPoison(shadowPounce, *foe, duration, kPoisonShare * foe->maxHealth);
        foe->GetDamage(damage);
        if (auto* enemy = victim.Get<Enemy>(); enemy && isStun) enemy->ApplyStun(kStunSeconds);
        // Runs for each foe struck, so three foes heal the Rat three times.
        if (isHeal) shadowPounce.HealAfterSkill();
        // A victim that the blow has taken off the field counts as a kill.
        if (!victim.IsActive()) shadowPounce.IncreaseDamage();
    }
}

}  // namespace Brindlecove::Gameplay
