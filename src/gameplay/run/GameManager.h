#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/EvolutionConfig.h"
#include "data/GuardianConfig.h"
#include "data/StageConfig.h"

namespace Brindlecove::Managers {
struct BossReward;
}
namespace Brindlecove::Systems {
class ObjectPooler;
}
namespace Brindlecove::UI {
class NavButtonAnimation;
class NewHeroUnlockPopUp;
class TutorialProgress;
}  // namespace Brindlecove::UI

namespace Brindlecove::Gameplay {

class CameraShake;
class Enemy;
class EnemyBaseCamp;
class Ground;
class Players;
class PropsLevelEnvironment;
class SlotBuddy;

/// The hub of the battle. It knows who is on the field, which stage and mode are set up and what the run has earned,
/// and it takes a run from preparation through its camps to the win or the loss, and back.
class GameManager : public Core::Singleton<GameManager> {
public:
    /// From the point at the view's right edge to where enemies appear.
    static constexpr Vec2 kSpawnOffset{1, 1.75f};

    // The scene

    Ref<Systems::ObjectPooler> objectPooler;
    Ref<Players> monkeyPlayer;
    /// The camps of this run, in order; none in a guardian's.
    std::vector<Ref<EnemyBaseCamp>> enemyBaseCamps;
    std::vector<Ref<SlotBuddy>> slotBuddies;
    /// Where the buddies march during a run, from the rear to the front.
    std::vector<Ref<SceneObject>> buddiestPos;
    std::vector<Ref<SceneObject>> posEnemyBaseCam;
    /// The run's goal: the last camp, or the guardian.
    Ref<SceneObject> finishPoint;
    Ref<SceneObject> spawnEnemyPos, bossSpawn, coinPosUI;
    Ref<CameraShake> cameraShake;
    Ref<PropsLevelEnvironment> propsLevelEnvironment;
    std::function<Template(const Data::GuardianData&)> guardianTemplate;
    /// The footer registers itself here, through `TakeFooter`.
    Ref<UI::NavButtonAnimation> navButtonAnimation;

    /// The height in the view, from 0 to 1, of the point from which enemies walk in.
    float spawnPosY = 0;
    /// From further than this, a camp's enemies enter at the edge of the view.
    float maxDistanceEnemyCamp = 0;
    int maxSpawnEnemy = 0;
    /// From the last fielded buddy to one that is revived.
    float posInterval = 0;

    // The run

    bool isStart = false, bossMode = false;
    /// No run has started since the game did, or since the last stage was won.
    bool isFirstPlay = true;
    bool isCheatActive = false;
    /// Counted from 0.
    int currentStage = 1;
    int indexEnemyCamp = 0;
    std::vector<Ref<Enemy>> enemyList;
    /// Never the hero.
    std::vector<Ref<Players>> buddiesList;
    /// One entry to each slot of the formation.
    std::vector<Data::DataBuddyGameplay> buddiesCurrentData;
    std::string lastHeroesDeathName;
    bool isCanRevive = false;
    int maxResurrection = 0;
    static constexpr float kDefaultReviveShare = 0.3f;
    float healthRevivePercentage = kDefaultReviveShare;
    int coin = 0;
    float chiAmount = 0, chiLevel = 0;

    /// The field is being made ready for a run; the saved buddies are not on it yet.
    Event<> OnStartState;
    Event<> OnGameStart, OnStartPlayBoss, OnGameOver, OnFinishStage;
    Event<> OnPlayerDeath, OnEnemyListChanged;
    Event<> OnCoinChange, OnChiChange;
    /// Spending has taken the Chi below a multiple of ten.
    Event<> OnUse10Chi;
    /// With the buddy's level.
    Event<BuddyId, int> OnBuddyUnlocked;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

    // From preparation to the end of a run, and back (GameManager.cpp)

    /// Whether the first set-up is over.
    bool IsSetUp() const { return isSetUp; }
    void SetupManager(bool newBossMode);
    bool NeedReset(bool guardianMode) const { return guardianMode != bossMode; }
    /// A run starts once and ends once: starting a running one, or winning or losing one that is over, does nothing.
    void SetIsStart(bool setStart);
    void StartBoss();
    void SetNextEnemyCamp();
    void FinishStage();
    void GameOver();
    void ResetGame();

    bool GetIsStart() const { return isStart; }
    bool IsBossMode() const { return bossMode; }
    int CurrentStage() const { return currentStage; }
    /// How far the tutorial has come, once its scene is loaded.
    UI::TutorialProgress* GetTutorial();
    void SetIsFirstSpawnPoinDestroyed();
    /// Keeps the lobby's footer, which slides away for each run that starts, and back when it ends.
    void TakeFooter(UI::NavButtonAnimation& footer);

    // The field (GameManagerField.cpp)

    /// Takes an object from the pool, puts it there and activates it. Null if the pool has none.
    SceneObject* SpawnObject(std::string_view nameObject, Vec2 position);
    /// The same, answering one of its components.
    template <class T>
    T* Spawn(std::string_view nameObject, Vec2 position) {
        SceneObject* object = SpawnObject(nameObject, position);
        return object ? object->Get<T>() : nullptr;
    }

    void AddEnemy(Enemy& enemy);
    void RemoveEnemy(Enemy& enemy);
    void ClearEnemyList() { enemyList.clear(); }
    const std::vector<Ref<Enemy>>& GetEnemyList() const { return enemyList; }
    Enemy* GetClosestEnemy(Vec2 pos) const;
    void KillAllEnemies();

    const Data::StageData* GetStageData(int index) const;
    void SetSpawnPositionRightOfCamera();
    SceneObject& GetSpawnEnemyPos() const { return *spawnEnemyPos; }
    void SetLastSteppedGround(Ground* ground);
    Ground* GetLastSteppedGround() const { return lastSteppedGround.Get(); }
    void ShakeCamera(float duration, float strength);
    /// The point of the field behind the middle of a rectangle of the interface.
    static Vec2 GetWorldPoint(const SceneObject& rt);

    void DestroyEnemyCurrentBaseCamp();
    void EnableEnemyBaseCamp(int index);
    void DisableAllEnemyBaseCamps();
    void SpawnEnemyBaseCam();
    Routine MoveMonkeyPlayerRandomly(float moveDuration, float waitDuration);

    // The party (GameManagerBuddies.cpp)

    SceneObject* SpawnBuddies(std::string_view nameBuddies, float posXSpawn);
    /// Saves the formation for the mode. A buddy that has fallen in this run keeps its entry.
    void SaveCurrentBuddies();
    void SetupBuddyCard();
    void RetrieveBuddiesData();
    void SpawnBuddiesPrev();
    void SpawnBuddiesAfterReset(const std::string& nameBuddies, int levelAtk, int levelHp,
                                const std::vector<Data::EvoChoice>& evoChoices, int indexPos);
    const std::vector<Data::DataBuddyGameplay>& GetBuddiesCurrentData() const { return buddiesCurrentData; }
    std::string GetBuddyNameSafe(int index) const;
    /// The formation slot that a buddy stands in, which is also the place of its saved entry. A revived one has none.
    std::optional<int> SlotOf(const Players& buddy) const;
    Players* BuddyInSlot(int slot) const;

    void AddPlayer(Players& player);
    void RemovePlayer(Players& player);
    void ClearPlayerList() { buddiesList.clear(); }
    int GetBuddyIndex(const Players& player) const;
    const std::vector<Ref<Players>>& GetPlayersList() const { return buddiesList; }
    const std::vector<Ref<Players>>& GetBuddiestList() const { return buddiesList; }
    Players* GetClosestPlayer(Vec2 pos) const;
    int CountPlayersByName(std::string_view playerName) const;
    /// Casts the skill of every fielded buddy of that name that has something to cast it at. False if none has.
    bool UseSkillBuddies(std::string_view buddyName);

    Players& GetMonkeyPlayer() const { return *monkeyPlayer; }
    void SetStatMonkey();
    void ResetMonkeyStat() { SetStatMonkey(); }
    /// The hero keeps his place whoever leaves the field.
    void SetPosMonkey() {}

    void CheckRevive();
    void SetLastHeroesDeath(std::string name) { lastHeroesDeathName = std::move(name); }
    void SetHealthRevivePercentage(float value) { healthRevivePercentage = value; }

    /// Gives a fielded buddy the effect of one evolution, unless the tables no longer have it.
    void ApplyEvolution(Players& buddy, const Data::EvoChoice& choice);
    const Data::BonusEvo* GetAbilityEvo(const Data::EvoChoice& choice) const;
    const Data::BuddyAbility* GetBuddyEvo(const Data::EvoChoice& choice) const;

    void CheckNewHeroUnlock();
    void ShowHeroUnlockOnce(BuddyId buddyId, int stage);
    /// Takes the party back to what a new player has.
    void ResetBuddies();

    void SetPosBuddies();
    void SetAllBuddyDead();
    void LevelUpBuddy(std::string_view buddyId);

    // Coins, Chi and chests (GameManagerRewards.cpp)

    /// Flies a coin to the counter, where it counts if the run is still on.
    void SpawnCoinToUI(Vec2 startPos, int amount);
    void SpawnCoinToUI(const SceneObject& startPos, int amount) { SpawnCoinToUI(startPos.Position(), amount); }
    int GetCoin() const { return coin; }
    void IncreaseCoin(int amount);
    void CalculateCoinRewardAd();
    int CoinAdReward() const { return bossMode ? coinAdsRewardGuardian : coinAdsReward; }
    void SetGetCoinAnim(bool value) { isGetCoinAnim = value; }

    void IncreaseChi(float amount);
    float GetChiAmount() const { return chiAmount; }
    float GetChiLevel() const { return chiLevel; }
    /// Writes it into the run's record, which the caller saves.
    void SetChiLevel(float level);
    float GetChiRegenPerSec() const;
    /// Seconds for one point.
    float GetChiRegenDuration() const { return chiRegenDuration / GetChiRegenPerSec(); }
    float GetChiCost() const;

    void ApplyProgressDamage(int damage);
    void RetrieveChestReward(int index);
    void RetrieveBossReward(const Managers::BossReward& reward);
    void CheckChestReward();
    void EnableChecklist(int index);
    void DisableChecklist(int index);
    void DisableAllChecklist();

    static Routine WaitUntilBoolTrue(std::function<bool()> condition, std::function<void()> onComplete);

private:
    Routine SetUpWhenReady();
    void SetEnvironment();
    void ResetNextCamp();
    void PlaceHeroAtStart();
    void AdvanceStage();
    void AllowRevives();
    void DismissBuddies();
    void PlaceCoinTarget();
    void Grant(InventoryKey key, int amount);
    void ShowChestReward();
    void PlayPendingCoinFlight();
    UI::NewHeroUnlockPopUp* GetUnlockPopUp();

    std::vector<Ref<EnemyBaseCamp>> allEnemyBaseCamps;
    Ref<Ground> lastSteppedGround;
    Ref<UI::TutorialProgress> tutorialManager;
    Ref<UI::NewHeroUnlockPopUp> newHeroUnlockPopUp;

    bool isSetUp = false, isUnlockNewHero = false, isGetCoinAnim = false;
    int coinAdsReward = 0, coinAdsRewardGuardian = 0;
    float chiRegenDuration = 3;
    /// What has been granted and not yet shown, and the chest whose picture it will come in.
    std::map<InventoryKey, int> rewardChestDic;
    int currentIndexReward = 0;
};

}  // namespace Brindlecove::Gameplay
