/*
 * Copies the shooter's damage, crit values and area into the blast before FireHit, then rolls for
 * venom over the field.
 */
#include "gameplay/skills/PoisonExposion.h"

#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void PoisonExposion::PoisonExplode(Side shooterSide, const Data::CharacterStat& stats, Players& players) {
    damage = players.GetTotalDamage();
    side = shooterSide;
    critRate = stats.critRate;
    critDamage = stats.critDamage;
    radius = particleSystem->settings.radius = stats.aoe;
    FireHit();

    if (Random::Chance(players.GetVenomChance() / 100)) {
        GameManager::Instance().SpawnObject("PoisonExplosionSpecial", Object().Position());
        // A foe whose reduction is already negative is left alone, so repeated envenoming does not
        // add up: 0 becomes -1, and -1 stays.
        for (const auto& foe : venom.Spread(side, GetAttackCooldownBuff(), duration))
            if (foe->reduction >= 0) foe->reduction -= 1;
    }
    OnExplosion();
}

}  // namespace Brindlecove::Gameplay
