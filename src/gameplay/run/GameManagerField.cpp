// What stands on the field: pooled objects, enemies, camps and the camera.

#include "data/Config.h"
#include "data/Lookup.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/Guardian.h"
#include "gameplay/run/CameraShake.h"
#include "gameplay/run/EnemyBaseCamp.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/Ground.h"
#include "gameplay/run/Nearest.h"
#include "gameplay/units/Players.h"
#include "systems/ObjectPooler.h"

namespace Brindlecove::Gameplay {

// Returns null when the pool has nothing to give. The object is placed before it is switched on,
// so whatever reacts to its enabling finds it in the right spot.
SceneObject* GameManager::SpawnObject(std::string_view nameObject, Vec2 position) {
    SceneObject* object = objectPooler->GetPooledObject(nameObject);
    if (!object) return nullptr;
    object->SetPosition(position);
    object->SetActive(true);
    return object;
}

void GameManager::AddEnemy(Enemy& enemy) {
    // An enemy already listed is ignored, and the event is raised only when the list really
    // changes. RemoveEnemy keeps the same rule.
    if (std::ranges::count(enemyList, Ref(enemy))) return;
    enemyList.push_back(enemy);
    OnEnemyListChanged();
}

void GameManager::RemoveEnemy(Enemy& enemy) {
    if (std::erase(enemyList, Ref(enemy))) OnEnemyListChanged();
}

Enemy* GameManager::GetClosestEnemy(Vec2 pos) const { return Nearest(enemyList, pos); }

void GameManager::KillAllEnemies() {
    // Walks a copy, because a dying enemy may remove itself from the list. Entries whose enemy no
    // longer exists are skipped.
    for (const Ref<Enemy>& enemy : std::vector(enemyList)) {
        if (!enemy) continue;
        if (auto* guardian = enemy->Object().Get<Guardian>())
            guardian->DestroyMe();
        else
            enemy->GetHitableObject().Dead();
    }
    // Drops whatever the deaths themselves did not take off the list.
    ClearEnemyList();
}

// Callers must check for null, which is what an index outside the configured stages gives.
const Data::StageData* GameManager::GetStageData(int index) const {
    const auto& stages = Data::Config::Get().stages;
    if (Data::HasIndex(stages, index)) return &stages[index];
    Log::Error("Invalid stage index: {}", index);
    return nullptr;
}

void GameManager::SetSpawnPositionRightOfCamera() {
    // Uses the view as it is at this moment, so the point has to be set again once the camera has
    // moved on.
    spawnEnemyPos->SetPosition(Camera::Main()->View().At({1, spawnPosY}) + kSpawnOffset);
}

void GameManager::SetLastSteppedGround(Ground* ground) { lastSteppedGround = ground; }

void GameManager::ShakeCamera(float duration, float strength) {
    if (!cameraShake) return Log::Warning("CameraShake component is not assigned in GameManager.");
    // The component takes the strength first and the duration second, the reverse of this method's
    // own order.
    cameraShake->ShakeCamera(strength, duration);
}

Vec2 GameManager::GetWorldPoint(const SceneObject& rt) {
    // Expects an object laid out in screen coordinates, such as a card's panel.
    return Camera::Main()->ScreenToWorld(rt.WorldRect().Center());
}

void GameManager::DestroyEnemyCurrentBaseCamp() {
    if (Data::HasIndex(enemyBaseCamps, indexEnemyCamp)) enemyBaseCamps[indexEnemyCamp]->GetHitableObject().Dead();
}

void GameManager::EnableEnemyBaseCamp(int index) {
    if (!Data::HasIndex(enemyBaseCamps, index)) return Log::Warning("Invalid enemy base camp index: {}", index);
    enemyBaseCamps[index]->Object().SetActive(true);
}

void GameManager::DisableAllEnemyBaseCamps() {
    for (const Ref<EnemyBaseCamp>& camp : enemyBaseCamps) camp->Object().SetActive(false);
}

void GameManager::SpawnEnemyBaseCam() {
    // All are taken before any is switched off, or the pool would hand out the same one each time.
    std::vector<Ref<EnemyBaseCamp>> camps;
    for (const Ref<SceneObject>& site : posEnemyBaseCam)
        if (auto* camp = Spawn<EnemyBaseCamp>("EnemyBaseCamp", site->Position())) camps.push_back(camp);
    // The camps join the list in the order of their sites and stay off until EnableEnemyBaseCamp
    // names their index.
    for (const Ref<EnemyBaseCamp>& camp : camps) {
        enemyBaseCamps.push_back(camp);
        camp->Object().SetActive(false);
    }
}

Routine GameManager::MoveMonkeyPlayerRandomly(float moveDuration, float waitDuration) {
    // The flag is read only between two legs, so a move under way when the run ends is not cut
    // short here.
    while (isStart) {
        const Rect view = Camera::Main()->View();
        // The height never starts below 3: a view from 0 to 10 gives a target between 3 and 10.
        const Vec2 to{Random::Range(view.min.x, view.max.x), Random::Range(std::max(view.min.y, 3.f), view.max.y)};
        // Ends any earlier movement, which would otherwise pull against the new one.
        monkeyPlayer->Object().KillTweens();
        Tween::Move(monkeyPlayer->Object(), to, moveDuration).With(Ease::Linear);
        co_await Seconds(moveDuration + waitDuration);
    }
}

}  // namespace Brindlecove::Gameplay
