#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

class ShadowPounce;

/// The strike of the Rat's shadow. In one instant it poisons and cuts everything of the enemy's that is near.
class Dagger : public Component {
public:
    float rangeExplosion = 3;

    /// `duration` is the poison's.
    void StartSlam(ShadowPounce& shadowPounce, float damage, float duration, bool isStun, bool isHeal);
};

}  // namespace Brindlecove::Gameplay
