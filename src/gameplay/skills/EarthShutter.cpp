/*
 * Each cast shakes the ground first, then lends the player damage reduction if that is unlocked,
 * and last spawns an axe that carries the damage. Evolve turns configured percentages into
 * fractions in traits, which UseSkill and ShakeGround read at the next cast.
 */
#include "gameplay/skills/EarthShutter.h"

#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/SetBuffDebuff.h"
#include "gameplay/skills/weapons/Axe.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

namespace {

constexpr float kReductionSeconds = 5;

// Zero is ruled out first, so an ability that is still locked makes no random draw.
bool IsLucky(float chance) { return chance > 0 && Random::Chance(chance); }

}  // namespace

void EarthShutter::UseSkill() {
    ShakeGround();
    if (traits.damageReduction > 0)
        SetBuffDebuff::Take().SetDamageReduction(*player, traits.damageReduction, kReductionSeconds);

    // With 200 power from health, a multiplier of 1.5 and a lucky roll, the axe gets 200 * 1.5 * 3
    // = 900.
    const float damage =
        PowerFromHealth() * traits.multiplierDamageIncrease * (IsLucky(traits.tripleDamageChance) ? 3 : 1);
    if (auto* axe = GameManager::Instance().Spawn<Axe>("Axe", Object().Position())) axe->StartAxe(damage);
}

void EarthShutter::ShakeGround() const {
    GameManager& battle = GameManager::Instance();
    const bool isEarthquake = IsLucky(traits.earthquakeChance);
    battle.ShakeCamera(isEarthquake ? 5 : 0.5f, 1);
    if (!isEarthquake) return;
    for (const auto& enemy : battle.enemyList)
        if (enemy) enemy->ApplyStun(Duration());
}

void EarthShutter::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: SetEarthquakeChance(value / 100); break;
        case 1: SetTripleDamageChance(value / 100); break;
        case 2: SetReduction(value / 100); break;
        // Adds to the base of 1, so 50 gives 1.5, while the cases above overwrite.
        case 3: AddDamageIncreaseMultiplier(value / 100); break;
        default: break;
    }
}

}  // namespace Brindlecove::Gameplay
