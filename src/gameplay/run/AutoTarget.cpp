/*
 * Turns the spawner of a player-side object each frame, and leaves it at its last angle while no
 * enemy is found.
 */
#include "gameplay/run/AutoTarget.h"

#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

void AutoTarget::SetTarget() {
    if (side != Side::Player) return;
    if (const Enemy* enemy = GameManager::Instance().GetClosestEnemy(Object().Position()))
        bulletSpawner->SetAngle(GetRotationZToTarget(enemy->Object()));
}

}  // namespace Brindlecove::Gameplay
