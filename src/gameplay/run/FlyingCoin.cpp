/*
 * Picks a coin's picture by mode, then spins and curves it around the object's straight flight.
 */
#include "gameplay/run/FlyingCoin.h"

#include <numbers>

#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

void FlyingCoin::OnEnabled() {
    const GameManager& game = GameManager::Instance();
    picture->SetSprite(game.bossMode ? "currency/coin-guardian" : "currency/coins");
    // Kept at 1 or more because `OnLateFrame` divides by it.
    distance = std::max(glm::distance(Object().Position(), game.coinPosUI->Position()), 1.f);
    swing = {Random::Range(1, 3.5f), Random::Range(0, 2)};
}

void FlyingCoin::OnLateFrame() {
    // Halfway, `turn` is pi/2: the swing peaks and the picture has its full width.
    const float turn = glm::length(Object().LocalPosition()) / distance * std::numbers::pi_v<float>;
    picture->Object().SetLocalPosition(swing * std::sin(turn));
    picture->Object().SetScale(Vec2{0.35f + 0.65f * std::abs(std::cos(2 * turn)), 1} * size);
}

}  // namespace Brindlecove::Gameplay
