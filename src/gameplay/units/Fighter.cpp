/*
 * Holds what fighters have in common: rolling blows, taking buffs, flashing when hit and falling
 * apart. Buffs collect in multipliers or in the fighter's own stats, and OnDisabled clears the
 * multipliers along with the target and running effects, so that a pooled fighter starts afresh.
 * The renderers found in OnCreated serve both the flash and the body parts.
 */
#include "gameplay/units/Fighter.h"

#include "gameplay/effects/BodyDetach.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {
namespace {

/// A mouth and eyelids are only painted on their face, and would look odd flying off alone.
bool IsPaintedOn(std::string name) {
    // `name` is a copy, so the object keeps its own spelling. The letters go in as unsigned char
    // because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // "Mouth" may stand anywhere in the name, but "eyelids" must be the whole of it.
    return name.find("mouth") != std::string::npos || name == "eyelids";
}

}  // namespace

Blow Blow::Roll(float damage, float critRate, float critDamage) {
    // Rates are in percent: 25 gives a chance of 0.25, and a crit damage of 50 turns a blow of 100
    // into 150.
    const bool isCrit = Random::Chance(critRate / 100);
    return {isCrit ? damage * (1 + critDamage / 100) : damage, isCrit};
}

void Fighter::SetBuff(StatType statType, float value, bool isPercentage) {
    const float amount = isPercentage ? value / 100 : value;
    switch (statType) {
        case StatType::BaseHP:
            // A percentage is taken of the health as already buffed: 10 percent on 200 sets 220.
            hitableObject->SetHealth(BuffedHealth() + (isPercentage ? amount * BuffedHealth() : value));
            break;
        // Added and not multiplied, so a later buff of the negated value takes this one back
        // whatever came between.
        case StatType::BaseATK: multDamage += amount; break;
        // A percentage goes to the multiplier, and a flat value to the stat itself.
        case StatType::Range: (isPercentage ? multRange : characterStats.range) += amount; break;
        case StatType::AOE: (isPercentage ? multAoe : characterStats.aoe) += amount; break;
        case StatType::AttackCooldown: multAttackCooldown += amount; break;
        case StatType::AttackDuration: multAttackDuration += amount; break;
        case StatType::ProjectileSpeed: multProjectileSpeed += amount; break;
        case StatType::CritRate: characterStats.critRate += amount; break;
        case StatType::CritDamage: multCritDamage += amount; break;
        default: WarnOfUnknown(statType);
    }
}

void Fighter::OnCreated() {
    hitableObject = Object().Get<HitableObject>();
    allRenderers = rig->Renderers();
}

void Fighter::OnEnabled() {
    hitableObject->OnDeath.Listen(*this, [this] { DeadState(); });
    hitableObject->OnHit.Listen(*this, [this] {
        // Hits that come while an effect is still playing do not restart it.
        if (!hitEffect.IsPlaying()) hitEffect = GetHitEffect();
    });
}

void Fighter::OnDisabled() {
    // The cast assigns the Multipliers part alone, so the fighter's other fields keep their
    // values.
    static_cast<Multipliers&>(*this) = {};
    target = nullptr;
    hitEffect.Kill();
    flash.Kill();
    // A killed tween stops where it is, so the renderers would otherwise stay partly lit.
    SetFlash(0);
}

Tween Fighter::Flash(float amount) {
    // Two tweens would both write the flash amount, so the old one has to go first.
    flash.Kill();
    SetFlash(amount);
    return flash = Tween::Value(*this, amount, 0, 0.5f, [this](float value) { SetFlash(value); });
}

void Fighter::SetFlash(float amount) {
    for (const auto& renderer : allRenderers) renderer->flashAmount = amount * flashStrength;
}

void Fighter::FallApart(bool instant) const {
    GameManager& game = GameManager::Instance();
    for (const auto& renderer : allRenderers) {
        if (IsPaintedOn(renderer->Object().name)) continue;
        if (auto* part = game.Spawn<BodyDetach>("BodyDetach", renderer->Object().Position()))
            part->SetSprite(*renderer, instant);
    }
    // The puff rises once for the whole body, and not at all when it falls apart instantly.
    if (!instant) game.SpawnObject("DeathPuff", hitableObject->Center());
}

void Fighter::WarnOfUnknown(StatType statType) { Log::Warning("Unknown stat type: {}", EnumName(statType)); }

}  // namespace Brindlecove::Gameplay
