#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// What a shot leaves where it lands: a circle that hurts the other side.
class ImpactArea : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    Ref<SceneObject> centerRadius;

protected:
    /// One roll decides for all in the circle whether the hit is critical.
    void FireHit();

    HitableObject::Side side{};
    float damage = 0, critRate = 0, critDamage = 0;
    float duration = 5, radius = 1.25f;
};

}  // namespace Brindlecove::Gameplay
