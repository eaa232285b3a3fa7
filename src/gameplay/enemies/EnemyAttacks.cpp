/*
 * Carries out an enemy's attack, either as a direct strike for its total damage or as a spawned
 * bullet.
 */
#include "gameplay/enemies/EnemyAttacks.h"

#include "gameplay/attacks/Bullet.h"
#include "gameplay/enemies/DamageDealer.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

void EnemyBasicAttack::Attack() { DamageDealer::Strike(*enemy, enemy->GetTotalDamage()); }

void EnemyRangAttack::Attack() {
    // Nothing is fired when the spawn gives no bullet.
    if (auto* shot = GameManager::Instance().Spawn<Bullet>(bulletName, attackPoint->Position()))
        shot->ShootParabolicEnemy(enemy->target.Get(), *enemy, enemy->side);
}

}  // namespace Brindlecove::Gameplay
