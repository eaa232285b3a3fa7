/*
 * Runs a camp from its first wave to its fall. On enabling, it starts an endless spawn routine and
 * takes its health, model and collider from the saved stage. Each wave draws weighted random kinds
 * and registers the new enemies with the game manager, whose `isStart` and enemy count decide
 * whether there is room. Its death leaves a ruin, passes the turn to the next camp and then pays
 * out coins.
 */
#include "gameplay/run/EnemyBaseCamp.h"

#include <numeric>

#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/CampRuin.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/units/Players.h"
#include "managers/BuddyGameplayManager.h"
#include "ui/common/TutorialProgress.h"

namespace Brindlecove::Gameplay {

namespace {

/// Which of a stage's models each camp wears.
constexpr std::array kMapSpawnerIndex{0, 0, 1, 1, 2};
constexpr int kRewardCoins = 10;

}  // namespace

HitableObject& EnemyBaseCamp::GetHitableObject() const { return *Object().Get<HitableObject>(); }

void EnemyBaseCamp::OnEnabled() {
    Start(SpawnEnemy());
    SetCharacterData();
    GetHitableObject().OnDeath.Listen(*this, &EnemyBaseCamp::Fall);
    GetHitableObject().OnHit.Listen(*this, &EnemyBaseCamp::GetHitEffect);
}

void EnemyBaseCamp::SetCharacterData() {
    const int stageIndex = Managers::BuddyGameplayManager::Instance().Data().CurrentStage;
    // Each stage adds 15% of 3000 to the base: stage 2 gives 1.3 * 3000 = 3900, plus the camp's
    // own `HP`.
    GetHitableObject().SetHealth((stageIndex * 0.15f + 1) * 3000 + spawnerEnemyData->HP);
    if (const Data::StageData* stage = GameManager::Instance().GetStageData(stageIndex))
        BuildModel(stage->campModels[kMapSpawnerIndex.at(indexCamp)]);
}

void EnemyBaseCamp::BuildModel(Sprite picture) {
    if (spawnerObject) spawnerObject->Destroy();
    spawnerObject = Object().Instantiate(spawnerTemplate(picture));
    spawnPoint = spawnerObject->FindChild("Spawn");
    spriteRenderer = spawnerObject->FindChild("Base")->Get<SpriteRenderer>();

    // Upright walls from the ground, under a pointed roof.
    const Vec2 corner = spriteRenderer->LocalBounds().max + spriteRenderer->Object().LocalPosition();
    const float eaves = corner.y * 0.7f;
    // With a corner at (2, 3) the walls rise to 2.1 at x = -2 and x = 2, and the roof peaks at (0,
    // 3).
    polygonCollider2D->SetPoints({{-corner.x, 0}, {corner.x, 0}, {corner.x, eaves}, {0, corner.y}, {-corner.x, eaves}});
    // High enough that the numbers which hop up from the fight stay below it.
    GetHitableObject().healthBarOffset = {0, corner.y + 0.9f};
}

Routine EnemyBaseCamp::SpawnEnemy() {
    for (;;) {
        // The wave is awaited too, so the next delay starts when the last wave is over and two
        // waves of one routine never overlap.
        co_await Seconds(spawnerEnemyData->spawnDelay);
        co_await SpawnWave();
    }
}

Routine EnemyBaseCamp::SpawnWave() {
    GameManager& game = GameManager::Instance();
    // Asked again before each enemy, since the run may end or the field fill up during the pauses
    // inside a wave.
    const auto hasRoom = [&game] { return game.isStart && std::ssize(game.enemyList) < game.maxSpawnEnemy; };
    if (!hasRoom()) co_return;

    const float distance = glm::distance(Object().Position(), game.monkeyPlayer->Object().Position());
    // The entrance is chosen once, so a whole wave comes in at the same point even if the hero
    // moves meanwhile.
    const Vec2 door = (distance > game.maxDistanceEnemyCamp ? game.GetSpawnEnemyPos() : *spawnPoint).Position();
    for (int left = WaveSize(); left > 0 && hasRoom(); --left) {
        const Data::CharacterDataSO* kind = GetRandomCharacterDataSO();
        if (!kind) {
            Log::Warning("No spawnable object found, skipping spawn.");
        } else if (Enemy* enemy = game.Spawn<Enemy>(kind->characterStats.characterName, door)) {
            enemy->SetStat(kind->characterStats);
            game.AddEnemy(*enemy);
            if (left > 1) co_await Seconds(0.1f);
        }
    }
}

int EnemyBaseCamp::WaveSize() const {
    const UI::TutorialProgress* tutorial = GameManager::Instance().GetTutorial();
    if (tutorial && tutorial->currentPhaseType == TutorialPhaseType::FirstSkill) return 1;
    return Random::Between(spawnerEnemyData->minSpawnRate, spawnerEnemyData->maxSpawnRate);
}

const Data::CharacterDataSO* EnemyBaseCamp::GetRandomCharacterDataSO() const {
    const GameManager& game = GameManager::Instance();
    const auto& kinds = game.GetStageData(game.currentStage)->characterDataSO;
    const std::vector<float>& weights = spawnerEnemyData->chanceSpawn;
    // Weights and kinds are paired by index, so lists of different lengths cannot be matched and
    // yield no enemy.
    if (kinds.empty() || kinds.size() != weights.size()) return nullptr;

    // The roll walks down the weights until it is used up. With weights 1 and 3, a roll of 2.5
    // leaves 1.5 after the first and -1.5 after the second, so the second kind is picked.
    float roll = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0.f));
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if ((roll -= weights[i]) <= 0) return &kinds[i];
    // Rounding in the subtractions can leave a tiny rest above zero, which goes to the last kind.
    return &kinds.back();
}

const Data::CharacterDataSO* EnemyBaseCamp::GetCharacterDataSO(std::string_view name) const {
    const GameManager& game = GameManager::Instance();
    return game.GetStageData(game.currentStage)->GetCharacterDataSO(name);
}

void EnemyBaseCamp::Fall() {
    GameManager& game = GameManager::Instance();
    if (CampRuin* ruin = game.Spawn<CampRuin>("CampRuin", Object().Position()))
        ruin->Collapse(spriteRenderer->GetSprite());

    // A shot that was still in the air when the run ended wins no chest.
    const bool inRun = game.isStart;
    // `inRun` has to be read before this call: the fall of the last camp ends the run in here and
    // clears `isStart`.
    SetNextEnemyCamp();
    if (inRun) onCampDeath();
    GainReward();
}

void EnemyBaseCamp::SetNextEnemyCamp() { GameManager::Instance().SetNextEnemyCamp(); }

void EnemyBaseCamp::GainReward() {
    GameManager& game = GameManager::Instance();
    if (!game.monkeyPlayer->Object().IsActive() || spawnerEnemyData->coinGained <= 0) return;

    const Vec2 position = Object().Position();
    if (SceneObject* smoke = game.SpawnObject("SmokeExplosion", position)) smoke->SetScale(2);
    // The division rounds down: 57 becomes ten coins of 5.
    const int share = static_cast<int>(spawnerEnemyData->coinGained) / kRewardCoins;
    for (int i = 0; i < kRewardCoins; ++i) game.SpawnCoinToUI(position + Vec2{Random::Range(-2, 2), 0}, share);
}

void EnemyBaseCamp::GetHitEffect() {
    // Hits during a flash are ignored, so rapid fire neither holds the walls bright nor stacks
    // punches on them.
    if (flash.IsPlaying()) return;
    spriteRenderer->flashAmount = 0.4f;
    flash = Tween::Field(*spriteRenderer, spriteRenderer->flashAmount, 0, 0.5f);
    Tween::Punch(spriteRenderer->Object(), 0.025f, 0.3f);
}

}  // namespace Brindlecove::Gameplay
