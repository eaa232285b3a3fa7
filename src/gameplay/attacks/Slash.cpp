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
    if (!player.IsHero()) {
        if (const float chance = player.GetBonusStat(BonusStatType::KnockbackChance); chance > 1)
            knockBackChance = chance / 100;
        damage = player.RollBlow().damage;
        if (arc) arc->settings.sprite = player.ShotSprite();
    }
    side = attackerSide;
    collider->SetEnabled(true);
    Tween::DelayedCall(*this, arc ? arc->settings.duration : 0.1f, [this] { Object().SetActive(false); });
}

void Slash::OnTriggerEnter(SceneObject& other) {
    auto* struck = other.Get<HitableObject>();
    if (!struck) return;
    collider->SetEnabled(false);
    if (struck->side == side) return;

    struck->GetDamage(damage);
    if (auto* enemy = other.Get<Enemy>(); enemy && Random::Chance(knockBackChance)) enemy->ApplyKnockback(0.25f);
}

}  // namespace Brindlecove::Gameplay
