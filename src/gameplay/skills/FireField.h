#pragma once

#include "gameplay/skills/ImpactArea.h"

namespace Brindlecove::Gameplay {

/// Burning ground left by the Dragon's shot. It hurts the other side once a second, then fades.
class FireField : public ImpactArea {
public:
    /// The flames that spread as wide as the field.
    Ref<ParticleSystem> fireFieldParticleSystem;

    void StartFire(float damage, HitableObject::Side side, float speed, float critRate, float critDamage,
                   float duration, float radius);

private:
    Routine Burn();
};

}  // namespace Brindlecove::Gameplay
