#pragma once

#include <string_view>

#include "data/CharacterConfig.h"
#include "data/EquipmentConfig.h"

/// The one place where configuration and levels become numbers.
namespace Brindlecove::Managers::StatHandler {

// Buddies. Level 1 is the base; growth and milestones count from level 2 on. Without a level, the buddy's own is meant.
// A buddy or an enemy that does not exist throws `std::invalid_argument`.

float GetTotalBuddyATKGameplay(BuddyId buddyId, int level, float bAttack);
float GetTotalBuddyATK(BuddyId buddyId, int level);
float GetTotalBuddyATK(BuddyId buddyId);
float GetTotalBuddyHPGameplay(BuddyId buddyId, int level, float bHealth);
float GetTotalBuddyHP(BuddyId buddyId, int level);
float GetTotalBuddyHP(BuddyId buddyId);
/// Any stat but ATK and HP. Here a milestone's value is a multiple of the base, not a percentage.
float GetTotalBuddyStat(BuddyId buddyId, int level, BonusStatType statType);

// Enemies, by character name.

float GetTotalEnemyATK(std::string_view enemyId, int level);
float GetTotalEnemyHP(std::string_view enemyId, int level);

// The hero's equipment.

float CalculateSlotStat(const Data::SlotStatsConfigSO& slotConfig, const Data::RarityConfigSO& rarityConfig,
                        SlotType slot, int level, Rarity rarity);
inline constexpr auto& CalculateEquipmentATK = CalculateSlotStat;
inline constexpr auto& CalculateEquipmentHP = CalculateSlotStat;
/// The price of the step up from `level`.
int CalculateUpgradeCost(int level, const Data::CostConfigSO& cfg);
int GetPouchCapacity(int level, const Data::PouchStatsConfigSO& cfg);
int CalculateSellWhiteJade(SlotType slot, Rarity rarity, const Data::SellCompensationConfigSO& cfg, int gateLevel);
int CalculateSellDesign(Rarity rarity);

// The price of a buddy's step up from `level`. Gems are only due every few levels.

int CalculateBuddyGemCost(int level, const Data::BuddyLevelUpCostConfigSO& cfg);
int CalculateBuddySealCost(int level, const Data::BuddyLevelUpCostConfigSO& cfg);
int CalculateBuddyScrollCost(int level, const Data::BuddyLevelUpCostConfigSO& cfg);

// Chi

float CalculateChiPerSecond(int level, float baseQiPerSec, float growthPerLevel);
/// The price of the next Chi level, from the present rate.
int CalculateCost(float qiPerSec, float baseCost, float growth, float offset);

}  // namespace Brindlecove::Managers::StatHandler
