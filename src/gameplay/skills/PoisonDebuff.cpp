/*
 * Poison deals the damage while OnLateFrame keeps the object over the victim. Both ask victimLife
 * before they touch the victim, and whichever first finds it gone switches the object off.
 */
#include "gameplay/skills/PoisonDebuff.h"

#include "gameplay/skills/ShadowPounce.h"

namespace Brindlecove::Gameplay {

void PoisonDebuff::SetPoison(ShadowPounce& shadowPounce, HitableObject& target, float poisonDuration,
                             float poisonDamage) {
    victim = target;
    victimLife = target.Object().WhileActive();
    Start(Poison(shadowPounce, poisonDuration, poisonDamage));
}

Routine PoisonDebuff::Poison(Ref<ShadowPounce> shadowPounce, float duration, float damage) {
    // A duration of 3 hurts at 0, 1 and 2 seconds, and the object stays until 3.
    for (int elapsed = 0; elapsed < duration && victimLife.IsAlive(); ++elapsed) {
        victim->GetPoisonDamage(damage, shadowPounce.Get());
        co_await Seconds(1);
    }
    Object().SetActive(false);
}

void PoisonDebuff::OnLateFrame() {
    if (victimLife.IsAlive())
        Object().SetPosition(victim->Center());
    else
        Object().SetActive(false);
}

}  // namespace Brindlecove::Gameplay
