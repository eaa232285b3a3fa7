/*
 * Raises a mist that hits every live enemy once and then runs two routines side by side. Mark
 * keeps envenoming newcomers, and Linger times the mist's look and finally ends it.
 */
#include "gameplay/skills/weapons/PoisonDart.h"

#include "engine/render/Camera.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

namespace {

constexpr float kThickAlpha = 0.75f, kRiseSeconds = 0.1f, kClearSeconds = 5;
constexpr float kMarkInterval = 0.2f;

}  // namespace

void PoisonDart::StartToxicMist(float damageIn) {
    venom.Forget();
    Start(Mark());
    // The list is copied because deaths from this damage may take enemies out of it.
    for (const auto& enemy : std::vector(GameManager::Instance().enemyList))
        if (enemy && enemy->IsLive()) enemy->GetHitableObject().GetDamage(damageIn);
    Start(Linger());
}

Routine PoisonDart::Mark() {
    while (true) {
        for (const auto& foe : venom.Spread(side, GetAttackCooldownBuff(), duration))
            foe->reduction -= extra50PercentDamageToEnemy ? 1.5f : 1;
        // The loop has no end of its own and goes on until the mist is put away.
        co_await Seconds(kMarkInterval);
    }
}

Routine PoisonDart::Linger() {
    particleSystem->SetAlpha(0);
    Tween::Fade(*particleSystem, kThickAlpha, kRiseSeconds);
    co_await RealSeconds(duration);
    // With the default duration of 10, the mist is put away after about 15 seconds, the rise
    // running within the first 10.
    co_await Tween::Fade(*particleSystem, 0, kClearSeconds);
    EndMist();
}

void PoisonDart::OnLateFrame() {
    SceneObject& banks = particleSystem->Object();
    banks.SetPosition({Camera::Main()->View().Center().x, banks.Position().y});
}

}  // namespace Brindlecove::Gameplay
