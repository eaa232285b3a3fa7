/*
 * Sets each unit's speed, place and walk animation on every physics step. Before the battle starts
 * it just records the position and stands the unit still. After that a buddy heads for its place,
 * every unit gets the same party speed as its limit, and the distance covered since the last step
 * drives the animation.
 */
#include "gameplay/units/ControlSpeedPlayer.h"

#include "engine/physics/Physics.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

void ControlSpeedPlayer::OnCreated() {
    player = Object().Get<Players>();
    moveableObject = Object().Get<PlayerMovable>();
    zeroSpeedTime = 0;
}

void ControlSpeedPlayer::OnPhysicsStep() {
    // Its goal is a fixed point of the field, so a move that was left running would hold the marching buddy back.
    positionTween.Kill();
    if (!GameManager::Instance().isStart) {
        // Kept up to date while waiting, so that the first step of the battle does not measure a
        // jump as speed.
        lastPosition = Object().Position();
        return player->animator->SetBool("isWalk", false);
    }
    if (!player->IsHero()) KeepFormation();
    moveableObject->SetMaxSpeed(PartySpeed());
    ShowWalk();
}

// The buddies close up towards the front, in the order of the list.
void ControlSpeedPlayer::KeepFormation() {
    const GameManager& game = GameManager::Instance();
    const auto listed = std::ranges::find(game.buddiesList, player);
    if (listed == game.buddiesList.end()) return;
    // The last buddy takes the last place: with 5 places and 3 buddies, they get places 2, 3 and
    // 4. Should there be more buddies than places, the surplus shares place 0.
    const auto place = std::max<std::ptrdiff_t>(std::ssize(game.buddiestPos) - (game.buddiesList.end() - listed), 0);
    const float x = game.buddiestPos.at(place)->Position().x;
    if (std::abs(x - Object().Position().x) > 0.1f) positionTween = Tween::MoveX(Object(), x, 1);
}

float ControlSpeedPlayer::PartySpeed() const {
    const GameManager& game = GameManager::Instance();
    // A stop zone is the one case that goes below `minSpeed`.
    if (game.monkeyPlayer->isStop) return 0;

    const SceneObject& front =
        game.buddiesList.empty() ? *game.monkeyPlayer->blockerPos : game.buddiesList.back()->Object();
    float weight = 0;
    for (const Collider* collider : Physics::Get().OverlapCircle(front.Position(), scanRadius, enemyLayer))
        if (const auto* enemy = collider->Object().Get<Enemy>()) weight += enemy->weight;
    // With the defaults, a weight of 50 gives 1.5, and a weight of 90 would give 0.3 but is raised
    // to 0.5.
    return std::clamp(baseMaxSpeed * (1 - weight / maxWeightThreshold), minSpeed, baseMaxSpeed);
}

void ControlSpeedPlayer::ShowWalk() {
    const Vec2 position = Object().Position();
    const float speed = glm::distance(std::exchange(lastPosition, position), position) / Time().step;
    // Any unit that moves sets the shared count back to 0, so one walker keeps the whole party's
    // legs going.
    zeroSpeedTime = speed == 0 ? zeroSpeedTime + Time().step : 0;
    player->animator->SetBool("isWalk", zeroSpeedTime <= 0.25f);
    player->animator->SetFloat("walkSpeed", speed);
}

}  // namespace Brindlecove::Gameplay
