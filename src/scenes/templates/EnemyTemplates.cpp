/*
 * Turns the enemy and guardian data into templates that furnish an empty object as a fighter.
 * BuildEnemy adds the Enemy, gives it a figure through Embody, an attack through Arm and a
 * collider, then AddLegs or AddWings according to its gait. BuildGuardian shares Embody and Arm
 * but adds no movement, and puts a stop zone in the way instead. The order matters, since attacks
 * and legs look up parts of the rig.
 */
#include "data/AudioAssets.h"
#include "data/Config.h"
#include "engine/physics/Collider.h"
#include "gameplay/effects/Stride.h"
#include "gameplay/enemies/AutoJumpIfBlocked.h"
#include "gameplay/enemies/BlockerEnemy.h"
#include "gameplay/enemies/EnemyAttacks.h"
#include "gameplay/enemies/FlyingMovement.h"
#include "gameplay/enemies/Guardian.h"
#include "gameplay/run/Markers.h"
#include "scenes/templates/FighterParts.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;
using Data::Gait;
using Data::Physique;

namespace {

// Caps the collider, not the figure: an enemy 3 high is drawn at 3 but has a box of 2.1. Despite
// the name, the cap applies to fliers too.
constexpr float kTallestWalker = 2.1f;

// Reads the stats and the rig, so both must be in place before the call. Slash gives the close
// attack, and every other type gets the ranged one, which fires from the rig's muzzle.
void Arm(Enemy& enemy, const std::string& rig) {
    enemy.anim = enemy.rig->BodyAnimator();
    if (enemy.characterStats.attackTypeEnum == Data::AttackType::Slash) {
        enemy.Object().Add<EnemyBasicAttack>();
        return;
    }
    auto& attack = enemy.Object().Add<EnemyRangAttack>();
    attack.attackPoint = enemy.rig->Part("Muzzle");
    attack.bulletName = ShotOf(rig);
}

void AddLegs(Enemy& enemy, const Physique& physique) {
    SceneObject& object = enemy.Object();
    object.Add<RigidBody>().fixedRotation = true;
    auto& walker = object.Add<MoveableObject>();
    walker.direction = MoveableObject::Direction::Left;
    // One figure serves as top speed and as driving force, so a faster enemy also gets going
    // harder.
    walker.maxSpeed = walker.moveForce = physique.speed;
    walker.isCantBack = physique.gait == Gait::Creeps;
    walker.normalGravity = 3;
    walker.maxGravity = 8;
    walker.maxHeight = kGroundY + 1;
    walker.groundLayer = MaskOf(Layer::Ground);
    walker.groundCheckPoint = object;
    // Just ahead of the body on the left, the way it walks: a width of 1 puts it at x = -0.6.
    walker.checkPos = Marker(object, "Front", {-physique.width / 2 - 0.1f, 0.8f});
    // A rig without a part animator has no legs to keep in step, so it goes without a Stride.
    if (Animator* legs = enemy.rig->PartAnimator()) object.Add<Stride>(*legs, physique.speed);

    if (physique.gait == Gait::Hops) {
        auto& hop = object.Add<AutoJumpIfBlocked>();
        // The same marker that the walker uses, so it has to be set above before it is lent to the
        // hop.
        hop.frontCheck = walker.checkPos;
        hop.obstacleLayer = kWalkerLayers;
        hop.jumpForce = 6;
        hop.jumpCooldown = 0.9f;
        object.Add<SquishAnimation>();
    } else if (physique.gait == Gait::Creeps) {
        auto& sprout = object.Add<BlockerEnemy>();
        sprout.body = enemy.rig->Object().Parent();
        sprout.delayAppear = 0.1f;
        sprout.yPosHide = -0.3f;
        object.Add<GroundPopUp>();
        AddStopZone(object, physique.width / 2);  // Nothing can push it, so the party would pass through.
    }
}

// Unlike the walkers, a flier gets no RigidBody and no ground check here; FlyingMovement alone
// moves it.
void AddWings(Enemy& enemy, const Physique& physique) {
    auto& flight = enemy.Object().Add<FlyingMovement>();
    flight.moveSpeed = physique.speed;
    flight.offsetXFromCenter = 0;
    flight.farthest = {3.5f, 2.5f};
}

void BuildEnemy(SceneObject& object, const Data::CharacterDataSO& data) {
    const Physique& physique = data.physique;
    auto& enemy = object.Add<Enemy>();
    enemy.characterStats = data.characterStats;
    enemy.weight = physique.weight;
    enemy.sfxDead = Data::Sfx("enemy-death");
    enemy.laneShift = Embody(enemy, data.rig, {physique.width, physique.height});
    Arm(enemy, data.rig);

    const Vec2 body{physique.width, std::min(physique.height, kTallestWalker)};
    // Raised by half its height, so the box stands on the object's origin at the feet.
    object.Add<BoxCollider>(body, Vec2{-0.1f, body.y / 2}).friction = 0;
    object.SetLayer(physique.gait == Gait::Flies ? Layer::EnemyFly : Layer::Enemy1);
    (physique.gait == Gait::Flies ? AddWings : AddLegs)(enemy, physique);
}

void BuildGuardian(SceneObject& object, const Data::GuardianData& data) {
    auto& guardian = object.Add<Guardian>();
    guardian.characterStats = data.characterStats;
    guardian.weight = 50;
    guardian.flashStrength = 0.25f;  // It is under fire all the time.
    guardian.shotTime = 6;
    guardian.sfxDead = Data::Sfx("guardian-death");
    guardian.skillSfx = Data::Sfx("guardian-shot");
    Embody(guardian, data.rig, {4, 7.4f});
    Arm(guardian, data.rig);
    // The component is looked up, not added, so this has to follow the calls that set up the
    // guardian.
    object.Get<HitableObject>()->isBoss = true;
    object.SetLayer(Layer::Enemy1);
    constexpr Vec2 kBody{3.6f, 5.5f};
    object.Add<BoxCollider>(kBody, Vec2{0, kBody.y / 2});
    // Reaches 1.8 to match half the body's width, and is kept in the guardian so that it can be
    // dealt with later.
    guardian.blocker = AddStopZone(object, kBody.x / 2);
}

}  // namespace

PoolList EnemyTemplates() {
    PoolList list;
    // Each function holds a reference to its entry in the config, so that list must stay in place
    // for as long as the templates are used.
    for (const Data::CharacterDataSO& data : Data::Config::Get().enemies)
        list.push_back(
            {{data.characterStats.characterName, [&data](SceneObject& object) { BuildEnemy(object, data); }}});
    return list;
}

// Captures a copy, unlike the enemies above, so the caller's data need not outlive the template.
Template GuardianTemplate(const Data::GuardianData& guardian) {
    return {guardian.characterStats.characterName,
            [guardian](SceneObject& object) { BuildGuardian(object, guardian); }};
}

}  // namespace Brindlecove::Scenes
