/*
 * Sets up a shower of feathers and turns each particle collision with a foe into damage and a
 * sound, using the side and damage that SetPlayer stored.
 */
#include "gameplay/skills/RoosterSkill.h"

#include "gameplay/units/FoeOf.h"
#include "gameplay/units/Players.h"
#include "managers/AudioManager.h"

namespace Brindlecove::Gameplay {

void RoosterSkill::SetPlayer(const Players& rooster, float radius, float speed, bool isPiercing, float featherDamage) {
    side = rooster.side;
    damage = featherDamage;
    for (const auto& shower : roosterParticleSystem->Object().GetAllBelow<ParticleSystem>()) {
        shower->settings.radius = radius;
        shower->settings.simulationSpeed = speed;
    }
    // A piercing feather loses no lifetime on a hit and flies on, while any other is used up and
    // sets off its sub-emitter.
    roosterParticleSystem->collision.lifetimeLoss = isPiercing ? 0 : 1;
    roosterParticleSystem->collision.subEmitterEnabled = !isPiercing;
}

void RoosterSkill::Hit(SceneObject& other) const {
    HitableObject* foe = FoeOf(side, other);
    if (!foe) return;
    foe->GetDamage(damage);
    Managers::AudioManager::Instance().PlaySFX(roosterSFX);
}

}  // namespace Brindlecove::Gameplay
