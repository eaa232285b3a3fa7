#include "gameplay/effects/DisableParticleOnFinish.h"

#include "engine/particles/ParticleSystem.h"

namespace Brindlecove::Gameplay {

// A duration given to the constructor leaves the particle system as it is; otherwise looping is
// turned off, so that the burst ends with the duration read here.
void DisableParticleOnFinish::OnCreated() {
    originScale = Object().Scale();
    if (duration > 0) return;
    ParticleSystem::Settings& settings = Object().GetBelow<ParticleSystem>()->settings;
    settings.looping = false;
    duration = settings.duration;
}

Routine DisableParticleOnFinish::Finish() {
    co_await Seconds(duration);
    Object().SetScale(originScale);
    Object().SetActive(false);
}

}  // namespace Brindlecove::Gameplay
