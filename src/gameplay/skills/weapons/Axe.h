#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// The Ox's whirling axe. For a second it hits whoever is in its circle, each once, and tosses them up.
class Axe : public Component {
public:
    /// In real time.
    static constexpr float kSwingSeconds = 1;

    Side side = Side::Player;
    Ref<Collider> objCollider;
    /// Seconds in the air, before the Ox's own bonus.
    float durationAirbone = 0.5f;

    void StartAxe(float swingDamage);

    void OnTriggerEnter(SceneObject& other) override;

private:
    float damage = 0;
    /// By their present lives, since a pooled enemy comes back as somebody else.
    std::vector<Lifetime::Token> damagedHitables;
};

}  // namespace Brindlecove::Gameplay
