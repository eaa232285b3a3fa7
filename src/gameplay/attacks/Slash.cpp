/*
 * Arms a melee hit area for as long as its flash plays and lets it strike once. SlashAction
 * settles damage, side and favoured target before it enables the collider, because OnTriggerEnter
 * relies on all three. A hit only disables the collider; the object stays until the timer ends, so
 * the flash is seen whole.
 */
#include "gameplay/attacks/Slash.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void Slash::OnCreated() { collider = Object().Get<Collider>(); }

void Slash::SlashAction(float givenDamage, Side attackerSide, Players& player) {
    auto* arc = Object().GetBelow<ParticleSystem>();
    damage = givenDamage;
    swungAt = player.IsHero() ? nullptr : player.GetTarget();
    if (!player.IsHero()) {
        // The stat is a percentage: 25 is stored as 0.25.
        if (const float chance = player.GetBonusStat(BonusStatType::KnockbackChance); chance > 1)
            knockBackChance = chance / 100;
        damage = player.RollBlow().damage;
    }
    if (arc) arc->settings.sprite = player.IsHero() ? Sprite("fx/slash") : player.ShotSprite();
    side = attackerSide;
    collider->SetEnabled(true);
    Tween::DelayedCall(*this, arc ? arc->settings.duration : 0.1f, [this] { Object().SetActive(false); });
}

SceneObject& Slash::FirstInReach(SceneObject& touched) const {
    return swungAt && swungAt->IsActive() && collider->BoundsTouch(*swungAt->Get<Collider>()) ? *swungAt : touched;
}

void Slash::OnTriggerEnter(SceneObject& other) {
    // Things without health do not spend the blow. Anything with health does, even on the
    // attacker's own side, as the collider goes off before the sides are compared.
    if (!other.Get<HitableObject>()) return;
    auto* struck = FirstInReach(other).Get<HitableObject>();
    collider->SetEnabled(false);
    if (struck->side == side) return;

    struck->GetDamage(damage);
    if (auto* enemy = struck->Object().Get<Enemy>(); enemy && Random::Chance(knockBackChance))
        enemy->ApplyKnockback(0.25f);
}

}  // namespace Brindlecove::Gameplay
