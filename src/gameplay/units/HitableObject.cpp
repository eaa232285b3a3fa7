/*
 * Turns blows, poison, healing and death into changes of `health`, numbers on screen and calls to
 * the game manager. Direct hits and poison both reduce the damage first, take it off, refresh the
 * bar and then hand over to `Dead`, where `dying` blocks a second entry. Bars come from a shared
 * pool, so the code checks that a bar is still its own before it switches it off. Disabling the
 * object clears `dying` and `reduction` for its next use.
 */
#include "gameplay/units/HitableObject.h"

#include "core/Rounding.h"
#include "engine/physics/Collider.h"
#include "gameplay/effects/HealthBar.h"
#include "gameplay/effects/TextPopOut.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/ShadowPounce.h"
#include "gameplay/units/Players.h"
#include "managers/AudioManager.h"

namespace Brindlecove::Gameplay {
namespace {

constexpr Color kCritColor = Rgb(0xff0000), kPoisonColor = Rgb(0xa020f0), kHealColor = Rgb(0x00ff00);
constexpr float kNumberHeight = 1.5f, kLoudScale = 1.2f;

}  // namespace

void HitableObject::GetDamage(float damage, bool isCrit, Players* attacker) {
    if (!IsAlive()) return;
    if (const auto* unit = Object().Get<Players>(); unit && unit->IsSkillActive()) return;

    // With a reduction of 0.25, a blow of 40 deals 30; an attacker with a life steal of 10 then
    // regains 3.
    const float dealt = (1 - reduction) * damage;
    ShowNumber(dealt, {Random::Range(-0.5f, 0.5f), kNumberHeight}, isCrit ? kLoudScale : 1,
               isCrit ? kCritColor : kWhite);
    ShowImpact();
    if (attacker && attacker->GetLifeSteal() > 0)
        attacker->GetHitableObject().AdjustHealth(dealt * attacker->GetLifeSteal() / 100);

    health -= dealt;
    OnHit();
    if (isBoss) GameManager::Instance().ApplyProgressDamage(Core::TruncateToInt(dealt));
    RefreshHealthBar();
    if (health <= 0) Dead();
}

void HitableObject::GetPoisonDamage(float damage, ShadowPounce* shadowPounce) {
    // Unlike a direct hit, this tests `IsGone` and not `IsAlive`, so a unit that `AdjustHealth`
    // has brought down to 0 still takes the tick and dies of it.
    if (IsGone()) return;
    const float dealt = (1 - reduction) * damage;
    ShowNumber(dealt, {Random::Range(-0.25f, 0.25f), kNumberHeight}, 1, kPoisonColor);

    health -= dealt;
    if (isBoss) GameManager::Instance().ApplyProgressDamage(Core::RoundToInt(dealt));
    RefreshHealthBar();
    if (health > 0) return;
    if (shadowPounce) shadowPounce->IncreaseDamage();
    Dead();
}

void HitableObject::AdjustHealth(float point) {
    if (IsGone()) return;  // A shot may land, and steal life, after its shooter has fallen.
    // The inner `max` keeps the upper bound from dropping below the lower one, for which
    // `std::clamp` is undefined.
    health = std::clamp(health + point, 0.f, std::max(maxHealth, 0.f));
    ShowNumber(point, {0, Random::Range(0, 2)}, kLoudScale, kHealColor);
    RefreshHealthBar();
}

void HitableObject::Dead() {
    if (IsGone()) return;
    // Set before the calls below, since `KillAllEnemies` or a listener of `OnDeath` may come back
    // to this object; `IsGone` then turns them away.
    dying = true;

    GameManager& game = GameManager::Instance();
    if (side == Side::Player) game.SetLastHeroesDeath(Object().name);
    if (isEnemyCamp) game.KillAllEnemies();
    OnDeath();
    ResetHealthBar();
    if (Object().name == Players::kHeroName) game.GameOver();
    Object().SetActive(false);
    if (side == Side::Player) game.OnPlayerDeath();
}

void HitableObject::SetHealth(float value) {
    health = maxHealth = value;
    healthWasSet = true;
    ResetHealthBar();
}

Routine HitableObject::SetupHealth(int fullHealth, int initialDamage) {
    co_await NextFrame();
    SetHealth(static_cast<float>(fullHealth));
    // A full health of 100 with 30 of old damage leaves 70; with 150 the result would be -50, so 1
    // is left.
    health = std::max(maxHealth - static_cast<float>(initialDamage), 1.f);
    RefreshHealthBar();
}

float HitableObject::GetHealth() const { return Core::RoundHalfToEven(health); }

Rect HitableObject::Body() const {
    const auto* collider = Object().Get<Collider>();
    return collider ? collider->Bounds() : Rect::Around(Object().Position(), {});
}

void HitableObject::RefreshHealthBar() {
    if (!HoldsBar() || !healthBar->Object().IsActive()) {
        ResetHealthBar();
        // A bar loses its owner as it is switched off, so one that the pool hands out is nobody's.
        healthBar = GameManager::Instance().Spawn<HealthBar>(isEnemyCamp || isBoss ? "BigHealthBar" : "HealthBar",
                                                             Object().Position());
        if (!healthBar) return;
        healthBar->Object().SetParent(Object());
        healthBar->Object().SetLocalPosition(healthBarOffset);
    }
    healthBar->SetHealth(health, maxHealth, *this);
}

void HitableObject::ResetHealthBar() {
    // A bar that has gone to another owner is merely forgotten, not switched off.
    if (HoldsBar()) {
        healthBar->Object().SetActive(false);
        healthBar->Object().Detach();
    }
    healthBar = nullptr;
}

// While this object was switched off, the pool may have given its bar to another.
bool HitableObject::HoldsBar() const { return healthBar && healthBar->Object().Parent() == &Object(); }

void HitableObject::OnFirstFrame() {
    // After `SetupHealth` has left 70 of 100, copying `health` here would cut the maximum to 70;
    // `healthWasSet` prevents that.
    if (!healthWasSet) maxHealth = health;
}

void HitableObject::OnDisabled() {
    reduction = 0;
    dying = false;
}

void HitableObject::ShowNumber(float amount, Vec2 offset, float scale, Color color) const {
    TextPopOut::Show(std::to_string(Core::RoundToInt(amount)), Object().Position() + offset, scale, 0.25f, color);
}

void HitableObject::ShowImpact() const {
    const float facingTheFoe = side == Side::Player ? 0.8f : 0.1f;
    GameManager::Instance().SpawnObject("HitSpark", Body().At({facingTheFoe, Random::Range(0.35f, 0.6f)}));
    Managers::AudioManager::Instance().PlaySFX(Data::Sfx("hit"));
}

}  // namespace Brindlecove::Gameplay
