/*
 * Runs the boss as a small state machine. While idle it looks for a foe each frame, then either
 * fires a barrage driven by the frame update or starts a coroutine that walks up, strikes and
 * returns. Both end by setting the state back to idle, which lets the next choice happen.
 */
#include "gameplay/enemies/Guardian.h"

#include "gameplay/enemies/DamageDealer.h"
#include "gameplay/enemies/EnemyAttacks.h"
#include "managers/AudioManager.h"

namespace Brindlecove::Gameplay {

void Guardian::OnCreated() {
    Enemy::OnCreated();
    Tween::DelayedCall(*this, kMeleeDisableTime, [this] { disableMelee = false; });
}

// As a sibling the blocker does not share the guardian's moves or removal, so DestroyMe destroys
// it separately.
void Guardian::OnFirstFrame() { blocker->SetParent(*Object().Parent()); }

void Guardian::SetBossStat(const Managers::BossStat& bossStat, int previousDamage) {
    stat = bossStat;
    characterStats.baseHP = static_cast<float>(stat.health);
    characterStats.baseATK = static_cast<float>(stat.attack);
    Start(hitableObject->SetupHealth(stat.health, previousDamage));
}

void Guardian::OnFrame() {
    if (state == BossState::Idle)
        FindTarget();
    else if (state == BossState::Attack0)
        HandleAttack0();
}

void Guardian::FindTarget() {
    target = FindNearestFoe();
    if (!target) return;
    // A toss for melee while that is still disabled leaves the state idle, so the next frame
    // tosses again.
    if (Random::Between(0, 1) == 0) {
        state = BossState::Attack0;
    } else if (!disableMelee) {
        state = BossState::Attack1;
        Start(StartSecondAttack());
    }
}

void Guardian::HandleAttack0() {
    shotTimer += Time().delta;
    // shotTimer measures the whole barrage and attackTimer the gap between shots. Only shotTimer
    // is cleared here, so time gathered toward the next shot carries over.
    if (!target || !target->IsActive() || shotTimer >= shotTime) {
        shotTimer = 0;
        state = BossState::Idle;
        return;
    }
    attackTimer += Time().delta;
    if (attackTimer < characterStats.attackCooldown) return;
    attackTimer = 0;
    Managers::AudioManager::Instance().PlaySFX(skillSfx);
    attack->Attack();
    anim->SetTrigger("attack0");
}

Routine Guardian::StartSecondAttack() {
    const float home = Object().Position().x;
    co_await WalkTo(target->Position().x + 2);
    co_await Seconds(0.1f);
    for (int strike = 0; strike < meleeNum; ++strike) {
        anim->SetTrigger("attack1");
        co_await Seconds(0.5f);
        // The blow lands halfway through each one-second strike and uses the second attack's own
        // damage, not GetTotalDamage.
        DamageDealer::Strike(*this, static_cast<float>(stat.attackSecond));
        co_await Seconds(0.5f);
    }
    co_await WalkTo(home);
    state = BossState::Idle;
}

Routine Guardian::WalkTo(float x) {
    anim->SetBool("walk", true);
    co_await Tween::MoveX(Object(), x, 2);
    anim->SetBool("walk", false);
}

void Guardian::DeadState() {
    Enemy::DeadState();
    anim->SetBool("dead", true);
    blocker->SetActive(false);
}

void Guardian::DestroyMe() {
    hitableObject->ResetHealthBar();  // The bar is the pool's.
    blocker->Destroy();
    Object().Destroy();
}

}  // namespace Brindlecove::Gameplay
