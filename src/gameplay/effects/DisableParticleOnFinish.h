#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// Sends a pooled burst of particles back to the pool when its time is up, at the size it was made in.
class DisableParticleOnFinish : public Component {
public:
    /// With no duration, that of the object's particle system is meant.
    explicit DisableParticleOnFinish(float duration = 0) : duration(duration) {}

    void OnCreated() override;
    void OnEnabled() override { Start(Finish()); }

private:
    Routine Finish();

    float duration;
    Vec2 originScale{1};
};

}  // namespace Brindlecove::Gameplay
