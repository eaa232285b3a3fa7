/*
 * Turns a unit's attack into spawned shots or slashes. Attack checks for a target first, and
 * Launch relies on that check when it dereferences the target. The volleys and the dragon's second
 * breath run on as routines after Attack has returned, so they look at the target again before
 * each shot.
 */
#include "gameplay/attacks/UnitAttacks.h"

#include "engine/input/Finger.h"
#include "gameplay/attacks/Bullet.h"
#include "gameplay/attacks/Slash.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {
namespace {

constexpr float kVolleyInterval = 0.15f;

}  // namespace

void UnitAttack::Attack() {
    if (player->target)
        Launch();
    else
        WarnOfNoTarget();
}

float UnitAttack::GetRotationZToTarget(const SceneObject& target) const {
    return AngleOf(HitableObject::CenterOf(target) - shootPoint->Position());
}

void UnitAttack::Launch() { ShootStraight(GetRotationZToTarget(*player->target)); }

// Null when nothing could be spawned, so callers test the result before launching it.
Bullet* UnitAttack::TakeShot() const {
    return GameManager::Instance().Spawn<Bullet>(ShotName(), shootPoint->Position());
}

void UnitAttack::ShootStraight(float degrees) const {
    if (Bullet* shot = TakeShot()) shot->Shoot(degrees, *player, player->side);
}

void MonkeyAttack::Launch() {
    const Finger& finger = Finger::Get();
    // A finger held on the playfield overrides the aim; one on the interface does not, so pressing
    // a button leaves the shot on the target.
    if (finger.IsDown() && !finger.IsOverInterface())
        ShootStraight(AngleOf(finger.WorldPosition() - shootPoint->Position()));
    else
        UnitAttack::Launch();
}

void MonkeyAttack::WarnOfNoTarget() const { Log::Warning("No target found for Monkey Attack."); }

void MeleeAttack::Launch() {
    // The damage passed here counts only for the hero, since SlashAction rolls a buddy's own.
    if (auto* slash = GameManager::Instance().Spawn<Slash>(ShotName(), Object().Position() + Vec2{1, 0.5f}))
        slash->SlashAction(player->GetTotalDamage(), player->side, *player);
}

Routine RoosterAttack::Volley() {
    const float arrows = player->GetBonusStat(BonusStatType::ProjectilePlus);
    // A stat of 3 looses three arrows, at full, half and a third of their rolled damage; zero
    // looses none. If the target is gone, ShootParabolic puts the arrow back and the volley goes
    // on.
    for (float loosed = 0; loosed < arrows; ++loosed) {
        if (Bullet* shot = TakeShot()) shot->ShootParabolic(player->GetTarget(), *player, player->side, loosed + 1);
        co_await Seconds(kVolleyInterval);
    }
}

void RoosterAttack::WarnOfNoTarget() const { Log::Warning("No target set for RoosterAttack"); }

void DragonAttack::Launch() {
    Breathe();
    if (Random::Chance(chanceDoubleAttack)) Start(BreatheAgain());
}

void DragonAttack::Breathe() const {
    if (Bullet* shot = TakeShot()) shot->ShootParabolicDragon(player->GetTarget(), *player, player->side);
}

Routine DragonAttack::BreatheAgain() {
    co_await Seconds(0.25f);
    // The target may have fallen during the quarter second of waiting.
    if (player->target)
        Breathe();
    else
        Log::Warning("No target found for Dragon Attack (double attack).");
}

void DragonAttack::WarnOfNoTarget() const { Log::Warning("No target found for Dragon Attack."); }

void SnakeAttack::SetBulletCount(int count) {
    Log::Info("SetBulletCount: {}", count);
    bulletCount = count;
}

Routine SnakeAttack::Volley() {
    // UnitAttack::Launch dereferences the target, so losing it ends the volley early.
    for (int spat = 0; spat < bulletCount && player->target; ++spat) {
        UnitAttack::Launch();
        co_await Seconds(kVolleyInterval);
    }
}

}  // namespace Brindlecove::Gameplay
