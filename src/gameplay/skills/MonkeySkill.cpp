/*
 * Casting throws the gourd in an arc from where the hero stands.
 */
#include "gameplay/skills/MonkeySkill.h"

#include "gameplay/attacks/Bullet.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void MonkeySkill::SetPlayer(Players& hero) { players = hero; }

void MonkeySkill::UseSkill() {
    const Vec2 position = Object().Position();
    // It lands one unit to the right at ground height, however high he stands. If nothing is
    // spawned, the cast has no effect.
    if (auto* gourd = GameManager::Instance().Spawn<Bullet>("MonkeyGourd", position))
        gourd->GourdParabolic({position.x + 1, kGroundY}, *players, Side::Player);
}

}  // namespace Brindlecove::Gameplay
