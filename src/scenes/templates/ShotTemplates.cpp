/*
 * Builds what flies and what strikes: shots, melee blows and the pooled damage helper. BuildShot
 * puts together a picture, a round trigger and a Bullet, and adds a mover only for straight
 * flight; BuildSlash makes a box trigger on the strike layer. ShotTemplates lists the fixed names
 * first, then walks the config for enemies and guardians and names their shots through ShotOf.
 */
#include "data/Config.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "gameplay/attacks/BulletMovement.h"
#include "gameplay/attacks/CustomBulletSprite.h"
#include "gameplay/attacks/Slash.h"
#include "gameplay/enemies/DamageDealer.h"
#include "scenes/templates/FighterParts.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;

namespace {

enum class Flight { Straight, Lobbed };

void BuildShot(SceneObject& object, Sprite picture, Flight flight) {
    object.Add<SpriteRenderer>(picture).sortingLayer = Sorting::Shots;
    object.Add<CircleCollider>(0.3f).AsTrigger();
    object.Add<Bullet>();
    // A lobbed shot gets neither BulletMovement nor drawing between steps.
    if (flight == Flight::Lobbed) return;
    object.Add<BulletMovement>();
    object.DrawBetweenSteps();
}

Systems::ObjectPoolItem Shot(std::string name, Sprite picture, Flight flight) {
    // Captured by copy, since the recipe can be called after these parameters are gone.
    return {{std::move(name), [=](SceneObject& object) { BuildShot(object, picture, flight); }}};
}

/// Its picture comes with each launch.
Systems::ObjectPoolItem BuddyShot(std::string name, Flight flight) {
    return {{std::move(name), [=](SceneObject& object) {
                 BuildShot(object, {}, flight);
                 object.Add<CustomBulletSprite>();
             }}};
}

void BuildSlash(SceneObject& object, Vec2 size, Vec2 offset) {
    object.SetLayer(Layer::Strike);
    object.Add<BoxCollider>(size, offset).AsTrigger();
    object.Add<Slash>();
}

/// A melee blow, seen as an arc sweeping forward.
void BuildSwing(SceneObject& object) {
    // The box spans -1.1 to 1.9 across and -0.6 to 2 in height, so a blow reaches mostly ahead but
    // also catches a foe who has come very close.
    BuildSlash(object, {3, 2.6f}, {0.4f, 0.7f});
    const ParticleSystem::Settings arc{.sprite = "fx/slash",
                                       .duration = 0.25f,
                                       .burst = 1,
                                       .lifetime = 0.24f,
                                       .speed = 4,
                                       .direction = 0,
                                       .drag = 3,
                                       .size = 2.1f,
                                       .endScale = 1.3f,
                                       .angle = {-15, 5}};
    // Ahead of the striker's face, over whoever it hits.
    Marker(object, "Arc", {1, 0.6f}).Add<ParticleSystem>(arc).sortingLayer = Sorting::Effects;
}

}  // namespace

PoolList ShotTemplates() {
    PoolList list{
        Shot("MonkeySlash", "monkey/shot-0", Flight::Straight),
        BuddyShot("RatBullet", Flight::Straight),
        BuddyShot("SnakeBullet", Flight::Straight),
        BuddyShot("RabbitBullet", Flight::Straight),
        BuddyShot("DogBullet", Flight::Straight),
        BuddyShot("BulletRooster", Flight::Lobbed),
        BuddyShot("DragonBullet", Flight::Lobbed),
        {{"Slash", BuildSwing}, 3},
        // Larger than the hero's shot, so that what the shot touched is still inside it a step later.
        {{"SlashDamage", [](SceneObject& object) { BuildSlash(object, Vec2{1.3f}, {}); }}},
        {{"DamageDealer", [](SceneObject& object) { object.Add<DamageDealer>().hitMask = kHitableLayers; }}},
    };
    const auto& config = Data::Config::Get();
    // An enemy that slashes gets no entry here. For the rest, a rig "x" gives the name "x-shot"
    // and the picture "x/shot".
    for (const Data::CharacterDataSO& enemy : config.enemies)
        if (enemy.characterStats.attackTypeEnum != Data::AttackType::Slash)
            list.push_back(Shot(ShotOf(enemy.rig), enemy.rig + "/shot", Flight::Lobbed));
    // Here the picture comes from the data, while the name is still made from the rig, so a
    // launcher has to ask for it by the same ShotOf name.
    for (const Data::GuardianData& guardian : config.guardians)
        list.push_back(Shot(ShotOf(guardian.rig), guardian.shot, Flight::Lobbed));
    return list;
}

}  // namespace Brindlecove::Scenes
