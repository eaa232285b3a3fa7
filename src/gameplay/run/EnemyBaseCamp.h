#pragma once

#include "data/StageConfig.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Gameplay {

class HitableObject;

/// One of a stage's strongholds. While it is the active one it sends waves of enemies at the party; its fall wakes the
/// next camp or wins the stage.
class EnemyBaseCamp : public Component {
public:
    const Data::SpawnerEnemyData* spawnerEnemyData = nullptr;
    /// Builds a camp's looks from its picture. A child named "Spawn" marks the door.
    std::function<Template(Sprite picture)> spawnerTemplate;
    Ref<PolygonCollider> polygonCollider2D;
    Event<> onCampDeath;
    int indexCamp = 0;

    /// Gives it the health and the looks of the stage that the player stands at.
    void SetCharacterData();
    Routine SpawnEnemy();
    const Data::CharacterDataSO* GetRandomCharacterDataSO() const;
    const Data::CharacterDataSO* GetCharacterDataSO(std::string_view name) const;

    void GetHitEffect();
    void SetNextEnemyCamp();
    void GainReward();

    void SetIndexCamp(int index) { indexCamp = index; }
    HitableObject& GetHitableObject() const;

    void OnEnabled() override;

private:
    Routine SpawnWave();
    int WaveSize() const;
    void BuildModel(Sprite picture);
    void Fall();

    Ref<SceneObject> spawnerObject, spawnPoint;
    Ref<SpriteRenderer> spriteRenderer;
    Tween flash;
};

}  // namespace Brindlecove::Gameplay
