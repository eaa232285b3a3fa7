#include "gameplay/skills/RoosterSkill.h"

#include "gameplay/skills/FoeOf.h"
#include "managers/AudioManager.h"

namespace Brindlecove::Gameplay {

void RoosterSkill::StartRain(const Rain& rain, float featherDamage) {
    damage = featherDamage;
    for (const auto& shower : roosterParticleSystem->Object().GetAllBelow<ParticleSystem>()) {
        shower->settings.radius = rain.radius;
        shower->settings.simulationSpeed = rain.speed;
    }
    roosterParticleSystem->collision.lifetimeLoss = rain.isPiercing ? 0 : 1;
    roosterParticleSystem->collision.subEmitterEnabled = !rain.isPiercing;
}

void RoosterSkill::Hit(SceneObject& other) const {
    HitableObject* foe = FoeOf(Side::Player, other);
    if (!foe) return;
    foe->GetDamage(damage);
    Managers::AudioManager::Instance().PlaySFX(roosterSFX);
}

}  // namespace Brindlecove::Gameplay
