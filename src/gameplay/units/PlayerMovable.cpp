/*
 * Translates its object in physics steps: at 2 units a second, a step of 0.02 moves it 0.04.
 */
#include "gameplay/units/PlayerMovable.h"

#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

void PlayerMovable::OnPhysicsStep() {
    if (GameManager::Instance().isStart) Object().Translate({moveForce * Time().step, 0});
}

}  // namespace Brindlecove::Gameplay
