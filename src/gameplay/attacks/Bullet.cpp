/*
 * Carries a shot from launch to its end. A launch notes the shooter and the side, sends the shot
 * off straight through BulletMovement or along a tween, and raises OnBulletShoot last, when
 * listeners can already read the shooter. Straight and lobbed shots are armed and deal their blow
 * through OnTriggerEnter and Hit, while dragon fire and the gourd stay unarmed and act where their
 * tween ends. PutBack then deactivates the shot; a straight one that misses is switched off by
 * BulletMovement instead.
 */
#include "gameplay/attacks/Bullet.h"

#include "engine/physics/Collider.h"
#include "gameplay/attacks/BulletMovement.h"
#include "gameplay/attacks/Slash.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/FireField.h"
#include "gameplay/skills/MonkeyClone.h"
#include "gameplay/skills/PoisonExposion.h"
#include "gameplay/units/Players.h"
#include "managers/AudioManager.h"

namespace Brindlecove::Gameplay {
namespace {

// Between 0.1 and 0.75 seconds, growing until the distance equals the projectile speed. At speed
// 10, a target 5 away takes 0.1 + 0.65 * 0.5 = 0.425 seconds, and one 10 or more away takes 0.75.
// The comparison also keeps a speed of zero out of the division.
float FlightTime(Vec2 from, Vec2 to, const Fighter& shooter) {
    const float distance = glm::distance(from, to), speed = shooter.GetProjectileSpeed();
    return 0.1f + 0.65f * (distance < speed ? distance / speed : 1);
}

}  // namespace

void Bullet::OnCreated() {
    collider = Object().Get<Collider>();
    bulletMovement = Object().Get<BulletMovement>();
}

void Bullet::OnEnabled() {
    if (collider) collider->SetEnabled(false);
    // Only the launch by angle picks another impact, so a reused shot would otherwise keep the
    // slash or poison of its last flight.
    impact = Impact::Direct;
}

void Bullet::SetPlayer(Players* player) { currentPlayer = player; }

void Bullet::Shoot(float direction, Players& player, Side shooterSide) {
    currentPlayer = player;
    impact = player.IsHero() ? Impact::Slash : player.Name() == "Snake" ? Impact::Poison : Impact::Direct;
    bulletMovement->Init(direction, player.GetProjectileSpeed());
    Arm(player.RollBlow(), shooterSide);
    OnBulletShoot();
}

void Bullet::Shoot(Vec2 direction, Players& player, float exactDamage, Side shooterSide) {
    currentPlayer = player;
    bulletMovement->Init(direction, player.GetProjectileSpeed());
    Arm({exactDamage, false}, shooterSide);
    OnBulletShoot();
}

// The divisor weakens the later shots of a volley: RoosterAttack passes 1, 2, 3, so equal rolls of
// 60 become 60, 30 and 20. It must not be zero.
void Bullet::ShootParabolic(SceneObject* target, Players& player, Side shooterSide, float dividen) {
    currentPlayer = player;
    const Blow rolled = player.RollBlow();
    Arm({rolled.damage / dividen, rolled.isCrit}, shooterSide);
    LobAt(target, player);
}

void Bullet::ShootParabolicEnemy(SceneObject* target, Enemy& enemy, Side shooterSide) {
    // Hit then hands a null shooter to GetDamage. The impact has to stay Direct here, since the
    // other two dereference the player.
    currentPlayer = nullptr;
    Arm(enemy.RollBlow(), shooterSide);
    LobAt(target, enemy);
}

void Bullet::ShootParabolicDragon(SceneObject* target, Players& player, Side shooterSide) {
    if (!target) return PutBack();
    currentPlayer = player;
    side = shooterSide;
    const Vec2 aim = target->Position();
    // Timed to the target itself, though the path ends on the ground below it. The fire field is
    // given the same time.
    const float seconds = FlightTime(Object().Position(), aim, player);
    Arc({aim.x, kGroundY}, std::abs(aim.y - Object().Position().y) + 1, seconds).OnComplete([this, seconds] {
        LandFire(seconds);
    });
    OnBulletShoot();
}

void Bullet::GourdParabolic(Vec2 targetPoint, Players& player, Side shooterSide) {
    currentPlayer = player;
    side = shooterSide;
    Tween::Jump(Object(), targetPoint, std::abs(targetPoint.y - Object().Position().y), 0.75f)
        .With(Ease::Linear)
        .OnComplete([this] { LandGourd(); });
    OnBulletShoot();
}

void Bullet::Arm(Blow rolled, Side shooterSide) {
    blow = rolled;
    side = shooterSide;
    collider->SetEnabled(true);
}

void Bullet::LobAt(const SceneObject* target, const Fighter& shooter) {
    if (!target || !target->IsActive()) return PutBack();
    // The end point is fixed at launch, so a target that moves can be missed. The extra 1 in the
    // height keeps the path curved when both are level.
    const Vec2 from = Object().Position(), to = HitableObject::CenterOf(*target);
    Arc(to, std::abs(to.y - from.y) + 1, FlightTime(from, to, shooter)).OnComplete([this] { PutBack(); });
    OnBulletShoot();
}

// Nose up as it leaves and down as it arrives. Shots are drawn flying right, so one that goes left is mirrored.
Tween Bullet::Arc(Vec2 to, float height, float seconds) {
    const float facing = to.x < Object().Position().x ? -1 : 1;
    Object().SetScale({facing, 1});
    // Mirroring reverses the sense of rotation too, so the start angle and the turn both change
    // sign with the facing.
    Object().SetAngle(45 * facing);
    Tween::Rotate(Object(), -60 * facing, seconds).With(Ease::Linear);
    return Tween::Jump(Object(), to, height, seconds).With(Ease::Linear);
}

void Bullet::LandFire(float flightTime) {
    GameManager& game = GameManager::Instance();
    const Players& dragon = *currentPlayer;
    game.SpawnObject("ExplosionFire", Object().Position());
    if (auto* field = game.Spawn<FireField>("FireField", Object().Position()))
        field->StartFire(dragon.GetTotalDamage(), side, dragon.GetProjectileSpeed(), dragon.GetCritRate(),
                         dragon.GetCritDamage(), flightTime, dragon.GetTotalAOE());
    PutBack();
}

void Bullet::LandGourd() {
    GameManager& game = GameManager::Instance();
    // Height 2 is used wherever the gourd came down. A landing at x = 5 puts the clones at 4, 5
    // and 6.
    const Vec2 at{Object().Position().x, 2};
    game.SpawnObject("SmokeExplosion", at);
    Managers::AudioManager::Instance().PlaySFX(sfxSmokeExplosion);
    for (const float offset : {-1.f, 0.f, 1.f})
        if (auto* clone = game.Spawn<MonkeyClone>("MonkeyClone", at + Vec2{offset, 0}))
            clone->SetPlayer(*currentPlayer);
    PutBack();
}

void Bullet::OnTriggerEnter(SceneObject& other) {
    // Several contacts can arrive for one shot. The first valid hit switches the collider off
    // before dealing damage, and this check drops the rest.
    if (!collider->IsEnabled()) return;
    if (other.Layer() == Layer::BulletDestroyer) return PutBack();
    auto* struck = other.Get<HitableObject>();
    // A shot passes through its own side and stays armed.
    if (!struck || struck->side == side) return;
    collider->SetEnabled(false);
    Hit(*struck);
    PutBack();
}

void Bullet::Hit(HitableObject& struck) {
    GameManager& game = GameManager::Instance();
    // Only a direct hit uses the crit flag. A slash takes the damage alone, and poison ignores the
    // blow and works from the shooter's stats.
    switch (impact) {
        case Impact::Direct: return struck.GetDamage(blow.damage, blow.isCrit, currentPlayer.Get());
        case Impact::Slash:
            if (auto* slash = game.Spawn<Slash>("SlashDamage", Object().Position()))
                slash->SlashAction(blow.damage, side, *currentPlayer);
            return;
        case Impact::Poison:
            if (auto* blast = game.Spawn<PoisonExposion>("PoisonExplosion", Object().Position()))
                blast->PoisonExplode(side, currentPlayer->characterStats, *currentPlayer);
            return;
    }
}

void Bullet::PutBack() {
    // A lobbed shot that hits early still has its jump and turn running. Left alive, they could
    // move the object or put it back during its next flight.
    Object().KillTweens();
    Object().SetActive(false);
}

}  // namespace Brindlecove::Gameplay
