#pragma once

#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Engine {
class Collider;
}

namespace Brindlecove::Gameplay {

/// The reach of one melee blow. It lasts as long as its flash, and is spent on the first thing with health it touches.
class Slash : public Component {
public:
    /// The hero's blow deals the damage given; a buddy's is rolled here.
    void SlashAction(float givenDamage, Side attackerSide, Players& player);

    void OnCreated() override;
    void OnTriggerEnter(SceneObject& other) override;

private:
    /// Of all that it meets at once, the one that was swung at comes first. Else a camp would shield its defenders.
    SceneObject& FirstInReach(SceneObject& touched) const;

    Ref<Collider> collider;
    Ref<SceneObject> swungAt;
    Side side = Side::Player;
    float damage = 0, knockBackChance = 0;
};

}  // namespace Brindlecove::Gameplay
