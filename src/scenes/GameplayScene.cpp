// The field: the landscape, the camera, the party's formation and the five camps.

#include "data/Config.h"
#include "engine/physics/Physics.h"
#include "gameplay/run/BattleCamera.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/CameraShake.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "gameplay/run/Formation.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/SlotBuddy.h"
#include "gameplay/units/Players.h"
#include "scenes/Scenes.h"
#include "scenes/gameplay/Scenery.h"
#include "scenes/templates/Templates.h"

namespace Brindlecove::Scenes {

using namespace Gameplay;

namespace {

// Along the road, from where the hero starts.
constexpr float kFirstCamp = 28, kBetweenCamps = 30, kGuardian = 18;

// From the hero.
constexpr float kLeadOnTheMarch = 3.7f;
// So close that from the rear rank the shortest weapon reaches whoever is held up by the front one.
constexpr std::array<float, Data::kFormationSlots> kMarchingOrder{1.55f, 2.35f, 3.15f};

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(position);
    return point;
}

void AddPool(SceneObject& root) {
    PoolList& items = root.AddChild("ObjectPooler").Add<Systems::ObjectPooler>().dataItemSource.poolItems;
    for (const PoolList& list : {FieldTemplates(), FighterTemplates(), SkillTemplates()})
        items.insert(items.end(), list.begin(), list.end());
}

void AddHero(SceneObject& root, GameManager& game) {
    SceneObject& hero = AddPoint(root.AddChild("Party"), std::string(Players::kHeroName), {0, kGroundY});
    BuildMonkey(hero);
    game.monkeyPlayer = hero.Get<Players>();
}

void AddFormation(SceneObject& root, GameManager& game) {
    SceneObject& object = AddPoint(root, "Formation", {0, kGroundY});
    auto& formation = object.Add<Formation>();
    formation.marks = object.AddChild("Marks");

    // Before each run the formation spreads its slots out above the cards.
    for (int i = 0; i < Data::kFormationSlots; ++i) {
        game.buddiestPos.push_back(AddPoint(object, "Rank", {kMarchingOrder[i], 0}));

        // Narrow enough that a buddy which is only touched does not reach its neighbour's.
        SceneObject& slot = AddPoint(object, "Slot", {});
        slot.Add<BoxCollider>(Vec2{3, 6}, Vec2{0, 1}).AsTrigger();
        game.slotBuddies.push_back(slot.Add<SlotBuddy>());

        SceneObject& mark = AddPoint(*formation.marks, "Mark", {});
        mark.SetScale({1.05f, 0.3f});
        auto& ring = mark.Add<SpriteRenderer>("fx/ring");
        ring.sortingLayer = Sorting::Shadows;
        ring.SetAlpha(0.85f);
        Tween::Fade(ring, 0.4f, 1.2f).With(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
    }
    game.posInterval = -1.2f;
}

void AddCamera(SceneObject& root, GameManager& game) {
    SceneObject& object = root.AddChild("Camera");
    auto& camera = object.Add<Camera>();
    camera.background = Rgb(0x3a1f1a);
    camera.target = game.monkeyPlayer->Object();
    camera.lag = 0.3f;

    auto& framing = object.Add<BattleCamera>();
    framing.camera = camera;
    framing.leadOnTheMarch = kLeadOnTheMarch;

    game.cameraShake = object.Add<CameraShake>();
    game.cameraShake->virtualCamera = camera;
    game.spawnEnemyPos = object.AddChild("Spawn point");
    game.coinPosUI = object.AddChild("Coin counter");
}

/// The first camp's fall is news for the tutorial, and each of the others leaves a chest.
void AddCamps(SceneObject& root, GameManager& game) {
    const auto& camps = Data::Config::Get().camps;
    for (int i = 0; i < std::ssize(camps); ++i) {
        SceneObject& site = AddPoint(root, "Camp site", {kFirstCamp + i * kBetweenCamps, kGroundY});
        auto& camp = *site.Instantiate(CampTemplate(camps[i]), i == 0).Get<EnemyBaseCamp>();
        if (i == 0)
            camp.onCampDeath.Subscribe(game, &GameManager::SetIsFirstSpawnPoinDestroyed);
        else
            camp.onCampDeath.Subscribe(game, [&game, i] { game.RetrieveChestReward(i - 1); });
        game.posEnemyBaseCam.push_back(site);
        game.enemyBaseCamps.push_back(camp);
    }
    game.finishPoint = game.enemyBaseCamps.back()->Object();
    game.maxDistanceEnemyCamp = 16;
    game.maxSpawnEnemy = 15;
}

}  // namespace

void BuildGameplay(SceneObject& root) {
    Physics::Get().layers = BattleLayers();

    AddPool(root);
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    AddHero(root, game);
    AddFormation(root, game);
    // The scenery comes after the camera, so that in each frame it follows where the camera has gone.
    AddCamera(root, game);
    game.propsLevelEnvironment = AddScenery(root);
    AddCamps(root, game);
    game.bossSpawn = AddPoint(root, "Guardian's place", {kGuardian, kGroundY});
    game.guardianTemplate = GuardianTemplate;
}

}  // namespace Brindlecove::Scenes
