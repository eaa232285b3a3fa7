/*
 * StartFire stores the shot's numbers in the fields that FireHit reads, and Burn then strikes once
 * a second until it switches the object off.
 */
#include "gameplay/skills/FireField.h"

namespace Brindlecove::Gameplay {

void FireField::StartFire(float fireDamage, Side shooterSide, float /*speed*/, float rate, float bonus, float seconds,
                          float reach) {
    damage = fireDamage;
    side = shooterSide;
    critRate = rate;
    critDamage = bonus;
    duration = seconds;
    radius = reach;
    fireFieldParticleSystem->settings.radius = radius;
    Start(Burn());
}

Routine FireField::Burn() {
    particleSystem->Play();
    // The hit comes before the wait, so a duration of 2.5 strikes three times, at 0, 1 and 2
    // seconds.
    for (int elapsed = 0; elapsed < duration; ++elapsed) {
        FireHit();
        co_await Seconds(1);
    }
    particleSystem->Stop();
    co_await Seconds(0.5f);
    Object().SetActive(false);
}

}  // namespace Brindlecove::Gameplay
