/*
 * Spawns a maul at the Pig, lets it hit one foe, and may follow it with a second. Drop is the way
 * in: it spawns the maul, starts it and shakes the camera. StartSlam opens the collider and sets
 * the timers, and OnTriggerEnter closes the collider again at the first foe.
 */
#include "gameplay/skills/weapons/IronMaul.h"

#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/FoeOf.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

namespace {

constexpr float kSecondSlamDelay = 0.5f;
constexpr float kStunReach = 4, kKnockbackSeconds = 0.25f;
constexpr float kHealedShare = 0.08f;

}  // namespace

void IronMaul::Drop(Players& pig, const Slam& slam) {
    GameManager& battle = GameManager::Instance();
    auto* maul = battle.Spawn<IronMaul>("IronMaul", pig.Object().Position());
    if (!maul) return;
    maul->StartSlam(pig, slam);
    battle.ShakeCamera(0.5f, 1);
}

void IronMaul::StartSlam(Players& pig, const Slam& given) {
    players = pig;
    slam = given;
    objCollider->SetEnabled(true);
    OnSlam(slam.duration);

    if (slam.isTwice)
        Tween::DelayedCall(*this, kSecondSlamDelay, [this, pigLife = pig.WhileEnabled()] {
            Slam second = slam;
            // Cleared in the copy, or each maul would call down another without end.
            second.isTwice = false;
            // Drop reads the Pig's position anew, so the second maul lands where the Pig stands by
            // then.
            if (pigLife.IsAlive()) Drop(*players, second);
        });
    Tween::DelayedCall(*this, slam.duration, [this] { Object().SetActive(false); });
}

void IronMaul::OnTriggerEnter(SceneObject& other) {
    HitableObject* foe = FoeOf(side, other);
    if (!foe || !objCollider->IsEnabled()) return;
    // Closed before anything else happens, so that other foes entering in the same step are turned
    // away by the check above.
    objCollider->SetEnabled(false);

    if (slam.skillVampChance > 0 && players->IsLive())
        players->GetHitableObject().AdjustHealth(kHealedShare * slam.damage);
    foe->GetDamage(slam.damage);

    auto* enemy = other.Get<Enemy>();
    if (!enemy) return;
    // A foe at exactly 4 is still stunned. Beyond that, a knockback of 2 lasts 0.5 seconds.
    if (glm::distance(Object().Position(), other.Position()) > kStunReach)
        enemy->ApplyKnockback(kKnockbackSeconds * slam.knockback);
    else
        enemy->ApplyStun(slam.stunDuration);
}

}  // namespace Brindlecove::Gameplay
