#pragma once

#include <filesystem>

#include "data/CharacterConfig.h"
#include "data/DefaultRecords.h"
#include "data/EquipmentConfig.h"
#include "data/EvolutionConfig.h"
#include "data/GuardianConfig.h"
#include "data/ShopConfig.h"
#include "data/StageConfig.h"

namespace Brindlecove::Data {

/// Every number and text of the game's balance. It is read once from assets/config/ and never changes, so a pointer
/// into it stays good for as long as the process lives.
struct Config {
    static const Config& Get();

    /// Reads and checks a folder of files. Throws `std::runtime_error`, naming the file and the field at fault.
    static Config Load(const std::filesystem::path& folder);

    // new-player.json
    DefaultCurrencyDataSO defaultCurrency;
    DefaultShopDataSO defaultShop;
    std::vector<DefaultBuddyDataSO> defaultBuddies;
    DefaultBuddyGameplaySO defaultBuddyGameplay;
    DefaultHeroDataSO defaultHero;

    // equipment.json
    RarityConfigSO rarityConfig;
    SlotStatsConfigSO slotStats;
    CostConfigSO designCost;
    CostConfigSO jadeCost;
    CostConfigSO pouchGemCost;
    PouchStatsConfigSO pouchStats;
    SellCompensationConfigSO sellCompensation;
    HeroModelConfigSO heroModel;
    HeroDisplayConfigSO heroDisplay;

    // characters.json: the buddies in `BuddyId` order, then the hero, "Monkey"
    std::vector<CharacterDataSO> characters;
    BuddyLevelUpCostConfigSO buddyLevelUpCost;
    AbilityConfigSO abilityConfig;

    // evolutions.json
    BonusEvoSO bonusEvo;

    // enemies.json
    std::vector<CharacterDataSO> enemies;

    // stages.json
    std::vector<StageData> stages;
    std::vector<SpawnerEnemyData> camps;
    std::vector<RewardChestData> chests;
    ChiSO chi;

    // guardians.json
    std::vector<GuardianData> guardians;
    GuardianReward guardianReward;

    // gates.json
    GateConfigSO gate;
    ResourceGateConfigSO resourceGate;

    // shop.json
    CurrencyConfigSO currencyConfig;
    GemSO dailyGems;
    PackSO dailyEnergy;
    std::vector<PackSO> adsTokenPacks;
    std::vector<PackSO> bossKeyPacks;
    std::vector<PackSO> energyPacks;
    std::vector<GemSO> gemPacks;
    std::vector<BuddyBundleConfigSO> buddyBundles;
    std::vector<EquipmentBundleConfigSO> equipmentBundles;
    std::vector<MegaBundleConfigSO> megaBundles;

    /// The name of every picture that the files mention or imply.
    std::vector<std::string> pictureNames;
};

}  // namespace Brindlecove::Data
