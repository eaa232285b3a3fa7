// The field's own things: ground, camps and their ruins, and coins.

#include "data/Config.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/hud/ObjectCollectAnim.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/CampRuin.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "gameplay/run/FlyingCoin.h"
#include "gameplay/run/Ground.h"
#include "gameplay/run/StoperMonkey.h"
#include "gameplay/units/HitableObject.h"
#include "scenes/templates/Templates.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;

namespace {

/// A camp stands at the back of the path, so that enemies pass in front of it.
constexpr Vec2 kCampFoot{0, 0.35f};

// Adds a child that holds one picture and answers its renderer, so that a caller can tune it
// further or hand it on. The sprite may be empty: the ruin's walls and the coin start that way,
// and their components keep the renderer.
SpriteRenderer& AddPicture(SceneObject& parent, std::string name, Sprite sprite, Vec2 position, int layer, int order) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(position);
    auto& renderer = object.Add<SpriteRenderer>(sprite);
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

void BuildGround(SceneObject& tile) {
    tile.SetLayer(Layer::PartyZone);
    tile.Add<BoxCollider>(Vec2{1, 30}, Vec2{0, 15}).AsTrigger();
    tile.Add<Ground>();
    SceneObject& floor = tile.AddChild("Floor");
    floor.SetLayer(Layer::Ground);
    // The box is 10 deep and centred at -5, so its top lies exactly at y = 0, the height of the
    // tile itself.
    floor.Add<BoxCollider>(Vec2{Ground::kLength, 10}, Vec2{0, -5});
    SceneObject& depths = tile.AddChild("Depths");
    depths.SetLayer(Layer::BulletDestroyer);
    // This trigger runs from -4.8 to -0.8, so a shot sinks 0.8 below the surface before it meets
    // the layer.
    depths.Add<BoxCollider>(Vec2{Ground::kLength, 4}, Vec2{0, -2.8f}).AsTrigger();
}

void AddFlag(SceneObject& model, float x) {
    SpriteRenderer& flag = AddPicture(model, "Flag", "camp/flag", kCampFoot + Vec2{x, 0.15f}, Sorting::Camps, 0);
    flag.Object().SetScale(1.25f);
    flag.Object().SetAngle(-3);
    Tween::Rotate(flag.Object(), 3, 1.2f).With(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
}

Template CampModel(Sprite picture) {
    // The picture is captured by value, because the recipe runs after this function has returned.
    return {"Spawner", [picture](SceneObject& model) {
                model.AddChild("Spawn");
                // The picture itself gives the half width, so flag and stop zone follow when a
                // camp has another picture.
                const float halfWidth =
                    AddPicture(model, "Base", picture, kCampFoot, Sorting::Camps, 1).LocalBounds().max.x;
                AddFlag(model, halfWidth - 0.3f);
                AddStopZone(model, halfWidth);

                auto& glow = AddPicture(model, "Glow", "camp/glow", kCampFoot + Vec2{0, 0.7f}, Sorting::Camps, 2);
                glow.additive = true;
                glow.SetAlpha(0.6f);
                Tween::Fade(glow, 0.2f, 0.9f).With(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
            }};
}

void AddSpray(SceneObject& parent, float height, const ParticleSystem::Settings& settings) {
    SceneObject& object = parent.AddChild("Spray");
    object.SetLocalPosition({0, height});
    // Behind the party, which marches on through the dust.
    object.Add<ParticleSystem>(settings).sortingLayer = Sorting::Shadows;
}

void BuildCampRuin(SceneObject& ruin) {
    // Same foot, layer and order as the camp's Base picture, so the ruin appears just where the
    // camp stood.
    ruin.Add<CampRuin>().walls = AddPicture(ruin, "Walls", {}, kCampFoot, Sorting::Camps, 1);
    AddSpray(ruin, 2,
             {.sprite = "fx/impact", .burst = 1, .lifetime = 0.25f, .size = 3, .endScale = 2.4f, .additive = true});
    // The burst of 14 and 18 a second for 0.6 s make about 25 rocks, thrown in a fan 55 degrees to
    // either side of straight up.
    AddSpray(ruin, 2,
             {.sprite = "fx/rock",
              .duration = 0.6f,
              .burst = 14,
              .rate = 18,
              .box = {3, 2.5f},
              .lifetime = {0.6f, 0.85f},
              .speed = {6, 11},
              .direction = {35, 145},
              .gravity = 22,
              .size = {0.3f, 0.75f},
              .spin = {-400, 400},
              .fadeOut = 0.2f});
    AddSpray(ruin, 0.6f,
             {.sprite = "fx/smoke",
              .duration = 0.95f,
              .burst = 5,
              .rate = 22,
              .box = {4.2f, 0.5f},
              .lifetime = {0.7f, 1.1f},
              .speed = {0.8f, 2.6f},
              .direction = {10, 170},
              .drag = 0.7f,
              .size = {0.9f, 1.5f},
              .endScale = 1.6f,
              .spin = {-50, 50},
              .color = Rgb(0xfff1d0),
              .otherColor = Rgb(0xc9b08f),
              .fadeIn = 0.1f});
}

void BuildCoin(SceneObject& object) {
    object.Add<ObjectCollectAnim>();
    auto& coin = object.Add<FlyingCoin>();
    coin.picture = AddPicture(object, "Coin", {}, {}, Sorting::Numbers, 1);
    coin.size = 0.3f;
}

}  // namespace

SceneObject& AddStopZone(SceneObject& obstacle, float halfWidth) {
    // From the hero to the wall when he halts: there is just room for the buddies, and all of them reach it.
    constexpr float kSiegeDistance = 3.85f;
    // The zone has to meet the hero's front, not his middle. With halfWidth 2 the reach is 2 +
    // 3.85 - 0.95 = 4.9: his front meets the edge at -4.9, so he stands at -5.85, which is 3.85
    // from the wall at -2.
    const float reach = halfWidth + kSiegeDistance - kHeroFront;
    SceneObject& zone = obstacle.AddChild("Blocker");
    zone.SetLayer(Layer::PartyZone);
    // Centred half a reach to the left, the box ends at the obstacle's middle and leaves its far
    // side free.
    zone.SetLocalPosition({-reach / 2, 0});
    zone.Add<BoxCollider>(Vec2{reach, 8}).AsTrigger();
    zone.Add<StoperMonkey>();
    return zone;
}

Template CampTemplate(const Data::SpawnerEnemyData& data) {
    // The recipe holds a reference and the camp a pointer, so the data must outlive both.
    return {"EnemyBaseCamp", [&data](SceneObject& object) {
                object.SetLayer(Layer::Camp);
                auto& health = object.Add<HitableObject>();
                health.side = Side::Enemy;
                health.isEnemyCamp = true;

                auto& walls = object.Add<PolygonCollider>(std::vector<Vec2>{{-1, 0}, {1, 0}, {0, 1}});
                auto& camp = object.Add<EnemyBaseCamp>();
                camp.spawnerEnemyData = &data;
                // The camp gets the function rather than a finished model, so the picture can be
                // chosen when the model is made.
                camp.spawnerTemplate = CampModel;
                camp.polygonCollider2D = walls;
            }};
}

// Needs at least one camp in the config, because front() of an empty list is undefined.
PoolList FieldTemplates() {
    return {
        {{"Ground", BuildGround}, 2},
        {CampTemplate(Data::Config::Get().camps.front()), -1},
        {{"CampRuin", BuildCampRuin}, 1},
        {{"ObjectCollectAnim", BuildCoin}, 24},
    };
}

}  // namespace Brindlecove::Scenes
