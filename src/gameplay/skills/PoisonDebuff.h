#pragma once

#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// The Rat's poison in one victim. It bubbles over it and hurts it once a second, until it wears off or has killed.
class PoisonDebuff : public Component {
public:
    void SetPoison(ShadowPounce& shadowPounce, HitableObject& target, float poisonDuration, float poisonDamage);

    void OnLateFrame() override;

private:
    Routine Poison(Ref<ShadowPounce> shadowPounce, float duration, float damage);

    Ref<HitableObject> victim;
    Lifetime::Token victimLife;
};

}  // namespace Brindlecove::Gameplay
