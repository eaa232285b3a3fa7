/*
 * Tracks the one hero inside the zone, so that each entry into the stop zone is matched by one
 * leave, whether he walks out or the zone is disabled.
 */
#include "gameplay/run/StoperMonkey.h"

#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void StoperMonkey::OnTriggerEnter(SceneObject& other) {
    Players* unit = other.Get<Players>();
    if (!unit || !unit->IsHero()) return;
    // Lets go of a hero already held, so entries never pile up.
    Release();
    held = unit;
    held->EnterStopZone();
}

void StoperMonkey::OnTriggerExit(SceneObject& other) {
    if (held == other.Get<Players>()) Release();
}

void StoperMonkey::Release() {
    if (held) held->LeaveStopZone();
    held = nullptr;
}

}  // namespace Brindlecove::Gameplay
