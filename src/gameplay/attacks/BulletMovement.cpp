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
    if (glm::distance(Object().Position(), Camera::Main()->Object().Position()) > maxDistanceFromCamera)
        Object().SetActive(false);
}

}  // namespace Brindlecove::Gameplay
