#include "gameplay/attacks/BulletMovement.h"

#include "engine/render/Camera.h"

namespace Brindlecove::Gameplay {

void BulletMovement::Init(float rotationZ, float newSpeed) {
    Object().SetAngle(rotationZ);
    Init(Direction(rotationZ), newSpeed);
}

void BulletMovement::Init(Vec2 way, float newSpeed) {
    direction = glm::length(way) > 1e-5f ? glm::normalize(way) : Vec2{};
    speed = newSpeed;
}

void BulletMovement::OnPhysicsStep() {
    Object().Translate(direction * speed * Time().step);
    // A miss must not fly on to wear down a camp that the player has not even seen.
    const Rect view = Camera::Main()->View();
    const Vec2 position = Object().Position();
    if (position.x > view.max.x + 1 || glm::distance(position, view.Center()) > maxDistanceFromCamera)
        Object().SetActive(false);
}

}  // namespace Brindlecove::Gameplay
