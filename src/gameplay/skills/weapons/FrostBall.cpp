/*
 * Keeps a blizzard on the Dragon for a number of one-second rounds. The trigger callbacks maintain
 * the list of foes inside, Bite damages that list, and OnLateFrame moves the ball along and ends
 * it early if the Dragon goes.
 */
#include "gameplay/skills/weapons/FrostBall.h"

#include "gameplay/units/FoeOf.h"
#include "gameplay/units/MoveableObject.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void FrostBall::StartFrost(Players& dragon, float damage, bool shields, float slowPercent) {
    player = dragon;
    playerLife = dragon.WhileEnabled();
    slowMove = slowPercent;
    isDamageReduction = shields;
    hitablesInRange.clear();
    Start(Bite(damage));
}

Routine FrostBall::Bite(float damage) {
    if (isDamageReduction) player->GetHitableObject().SetReduction(0.5f);
    // With a duration of 5, rounds come at 0, 1, 2, 3 and 4 seconds, and the ball leaves at 5.
    for (int bites = 0; bites < duration; ++bites) {
        // Goes over a copy, because a foe that dies from the bite can leave the trigger and change
        // the list.
        for (const auto& foe : std::vector(hitablesInRange))
            if (foe && foe->IsAlive()) foe->GetDamage(damage);
        co_await Seconds(1);
    }
    // A Dragon that has left and come back is in a new life, whose reduction is not this ball's to
    // clear.
    if (isDamageReduction && playerLife.IsAlive()) player->GetHitableObject().SetReduction(0);
    Object().SetActive(false);
}

void FrostBall::OnLateFrame() {
    if (playerLife.IsAlive())
        Object().SetPosition(player->Object().DrawnPosition());
    else
        Object().SetActive(false);
}

void FrostBall::OnTriggerEnter(SceneObject& other) {
    HitableObject* foe = FoeOf(side, other);
    if (!foe) return;
    hitablesInRange.push_back(foe);
    // A slow of 25 leaves 0.75 of the speed, and 0 leaves the walker's multiplier untouched.
    if (auto* walker = other.Get<MoveableObject>(); walker && slowMove > 0)
        walker->SetSpeedMultiplier(1 - slowMove / 100);
}

void FrostBall::OnTriggerExit(SceneObject& other) {
    const auto leaver = std::ranges::find(hitablesInRange, Ref(other.Get<HitableObject>()));
    if (leaver != hitablesInRange.end()) hitablesInRange.erase(leaver);
}

}  // namespace Brindlecove::Gameplay
