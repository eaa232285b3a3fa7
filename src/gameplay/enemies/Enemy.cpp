/*
 * Runs an enemy from its placing on the field to its death. SetStat picks a lane and sets the
 * health, then each frame looks for the nearest foe in range and attacks once the cooldown has
 * passed. Knockback, stun and toss run as routines beside this and set the flags that mark the
 * enemy as hampered. Disabling clears that state so that the object can be used again.
 */
#include "gameplay/enemies/Enemy.h"

#include "core/Rounding.h"
#include "engine/physics/Physics.h"
#include "gameplay/effects/TextPopOut.h"
#include "gameplay/enemies/EnemyAttacks.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/FoeOf.h"
#include "gameplay/units/NearestSoFar.h"
#include "gameplay/units/Players.h"
#include "managers/AudioManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::Gameplay {

using namespace Managers;

namespace {

/// All lanes share the one ground. A figure is only drawn higher or lower on the path, behind or before the rest, and
/// the nearer lanes a little further back: the party meets the far lane face to face, and each rank of the crowd hides
/// only the backs of the one before it.
struct Lane {
    int sortingOrder;
    float depth, rise, shift;
};
constexpr std::array<Lane, 3> kLanes{{{0, 1, 0.4f, 0}, {100, 0, -0.05f, 0.8f}, {200, -1, -0.5f, 1.3f}}};

/// How far through the attack's clip the blow falls.
constexpr float kStrikePhase = 0.45f;

bool IsNamed(const SceneObject& object, std::string_view word) { return object.name.find(word) != std::string::npos; }

float SavedStage() { return static_cast<float>(BuddyGameplayManager::Instance().Data().CurrentStage); }

}  // namespace

// The attack is optional: without one the enemy still finds targets, but HandleAttack stops short
// of a blow.
void Enemy::OnCreated() {
    Fighter::OnCreated();
    moveableObject = Object().Get<MoveableObject>();
    attack = Object().Get<IAttackEnemy>();
    if (attack) attack->SetEnemy(*this);
    flying = IsNamed(Object(), "Fly");
    originalLayer = Object().Layer();
}

// A knockback may be cut short here, so its flag and its layer are put back by hand, and the
// figure is returned to full scale in case it was being squashed.
void Enemy::OnDisabled() {
    if (GameManager* game = GameManager::Current()) game->RemoveEnemy(*this);
    isStunned = isKnockback = false;
    attackTimer = 0;
    Object().SetLayer(originalLayer);
    Object().KillTweens();
    Fighter::OnDisabled();
    rig->Object().SetScale(1);
}

// Two stage numbers count: the game's current stage picks the base health, and the saved stage
// scales it. At saved stage 5 the factor is 5 * 0.2 + 1 = 2.
void Enemy::SetStat(const Data::CharacterStat& stat) {
    SetLayer();
    characterStats = stat;
    const float base = StatHandler::GetTotalEnemyHP(Name(), GameManager::Instance().currentStage);
    hitableObject->SetHealth((SavedStage() * 0.2f + 1) * base);
}

void Enemy::SetLayer() {
    const bool afoot = IsNamed(Object(), "Tank") || IsNamed(Object(), "Range") || IsNamed(Object(), "Sentry");
    // A name that marks it as afoot outweighs "Fly". Other flyers keep to the first lane.
    const int drawn = Random::Between(0, 2), index = flying && !afoot ? 0 : drawn;
    const int laneLayer = afoot ? Layer::Foot1 + index : flying ? Layer::EnemyFly : Layer::Enemy1 + index;
    // A layerMask overrides the lane's layer and must have a single bit set: 256 gives layer 8.
    // Storing the result in originalLayer lets a knockback return to it.
    Object().SetLayer(originalLayer = layerMask ? Core::RoundToInt(std::log2(layerMask)) : laneLayer);

    const Lane& lane = kLanes.at(index);
    rig->Group().sortingOrder = lane.sortingOrder;
    Object().SetDepth(lane.depth);
    if (!laneShift) return;
    const Vec2 shift{lane.shift, lane.rise};
    // Only the difference from the last lane is added, so repeated placings do not pile up. Going
    // from the first lane to the third moves the bar by (1.3, -0.9).
    hitableObject->healthBarOffset += shift - laneShift->LocalPosition();
    laneShift->SetLocalPosition(shift);
}

// Grows half as fast with the saved stage as health does: at stage 5 the factor is 1.5.
float Enemy::GetTotalDamage() const {
    return (SavedStage() * 0.1f + 1) * StatHandler::GetTotalEnemyATK(Name(), GameManager::Instance().currentStage);
}

// Apart from health, these are multipliers and not final values; GetTotalDamage gives the damage
// itself.
float Enemy::GetStat(StatType statType) const {
    switch (statType) {
        case StatType::BaseHP: return hitableObject->health;
        case StatType::BaseATK: return multDamage;
        case StatType::Range: return multRange;
        case StatType::AOE: return multAoe;
        case StatType::AttackCooldown: return multAttackCooldown;
        case StatType::AttackDuration: return multAttackDuration;
        case StatType::ProjectileSpeed: return multProjectileSpeed;
        case StatType::CritRate: return multCritRate;
        case StatType::CritDamage: return multCritDamage;
        default: WarnOfUnknown(statType); return 0;
    }
}

// While the enemy is helpless its attack timer stands still, so the rest of the cooldown is still
// to be waited out afterwards.
void Enemy::OnFrame() {
    AnimAttack();
    AnimMove();
    if (!IsHelpless()) HandleAttack();
}

void Enemy::AnimAttack() { anim->SetBool("isAttack", target && !IsHelpless()); }

void Enemy::AnimMove() { anim->SetFloat("speed", IsHelpless() ? 0 : 1); }

void Enemy::HandleAttack() {
    // The timer also runs without a target, so an enemy that has waited long enough strikes on the
    // first frame that a foe is in range.
    attackTimer += Time().delta;
    target = FindNearestFoe();
    if (!target || !attack || attackTimer < GetAttackCooldown()) return;
    attackTimer = 0;

    // One swing to each attack, so that the next blow is seen to fall as it lands.
    AnimAttack();
    // Stretches the clip over one cooldown: a clip of 1 second with a cooldown of 2 plays at half
    // speed. The floor of 0.1 keeps a zero cooldown from dividing by zero.
    anim->SetFloat("attackSpeed", anim->ClipLength("Attack") / std::max(GetAttackCooldown(), 0.1f));
    anim->Play("Attack", kStrikePhase);
    attack->Attack();
}

SceneObject* Enemy::FindNearestFoe() const {
    const Vec2 from = Object().Position();
    NearestSoFar nearest(from);
    for (Collider* collider : Physics::Get().OverlapCircle(from, characterStats.range, MaskOf(Layer::Player)))
        if (FoeOf(side, collider->Object())) nearest.Consider(collider->Object());
    return nearest.found;
}

// A new knockback replaces the running one, whose end would otherwise clear the flag too early.
void Enemy::ApplyKnockback(float duration) {
    knockbackRoutine.Stop();
    knockbackRoutine = Start(Knockback(duration));
}

void Enemy::ApplyStun(float duration) {
    if (!moveableObject) return;
    stunRoutine.Stop();
    stunRoutine = Start(Stun(duration));
}

void Enemy::ApplyAirborne(float duration) {
    if (!moveableObject) return;
    // Must come before the Stop. A second toss in mid-air keeps the first starting height;
    // otherwise the enemy would come down to a point above the ground.
    if (!airborneRoutine.IsRunning()) tossedFrom = Object().Position().y;
    airborneRoutine.Stop();
    airborneRoutine = Start(Airborne(duration));
}

Routine Enemy::Knockback(float duration) {
    // An enemy that cannot be pushed still gets the flag and the layer for the whole time, but its
    // velocity is left alone.
    const bool gives = moveableObject && !moveableObject->isCantBack;
    isKnockback = true;
    Object().SetLayer(Layer::EnemyNoCollide);
    if (gives) moveableObject->GetRigidbody().velocity = {10, 10};
    co_await Seconds(duration);
    isKnockback = false;
    Object().SetLayer(originalLayer);
    if (gives) moveableObject->GetRigidbody().velocity = {};
}

Routine Enemy::Stun(float duration) {
    TextPopOut::Show("Stunned", Object().Position() + Vec2{0, 1.5f});
    isStunned = true;
    co_await Seconds(duration);
    // Stun and toss share isStunned, so whichever ends first leaves it set for the other. With a
    // stun of 3 seconds and a toss that takes 1.5, the enemy stays stunned for the full 3.
    isStunned = airborneRoutine.IsRunning();
}

Routine Enemy::Airborne(float duration) {
    isStunned = true;
    // With gravity and speed at zero, the body does not pull against the tweens that move it.
    moveableObject->GetRigidbody().gravityScale = 0;
    moveableObject->GetRigidbody().velocity = {};
    Object().KillTweens();
    // Rise and fall add half a second to `duration`.
    co_await Tween::MoveY(Object(), tossedFrom + 2, 0.25f);
    co_await Seconds(duration);
    co_await Tween::MoveY(Object(), tossedFrom, 0.25f).With(Ease::InQuad);
    moveableObject->RestoreBody();
    isStunned = stunRoutine.IsRunning();
}

Tween Enemy::GetHitEffect() {
    Flash(0.75f);
    // The empty call still gives the caller a tween that lasts half a second.
    if (hitableObject->isBoss) return Tween::DelayedCall(*this, 0.5f, [] {});  // Too big to squash.

    SceneObject& figure = rig->Object();
    return Tween::Sequence(figure)
        .Then(Tween::Scale(figure, {1.2f, 0.8f}, 0.08f))
        .Then(Tween::Scale(figure, {0.85f, 1.15f}, 0.1f).With(Ease::OutBack))
        .Then(Tween::Scale(figure, 1, 0.12f).With(Ease::OutBounce));
}

// Coins and sound depend on the hero being active, but the body falls apart either way. The reward
// loses its fraction, so 2.9 pays 2.
void Enemy::DeadState() {
    GameManager& game = GameManager::Instance();
    if (game.monkeyPlayer->Object().IsActive()) {
        game.SpawnCoinToUI(Object(), Core::TruncateToInt(characterStats.coinReward));
        AudioManager::Instance().PlaySFX(sfxDead);
    } else {
        Log::Warning("Monkey Player is not active in hierarchy, coin not increased.");
    }
    FallApart(!game.isStart);
}

}  // namespace Brindlecove::Gameplay
