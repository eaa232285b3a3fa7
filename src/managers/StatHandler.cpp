/*
 * Turns configuration and a level into stats and prices, and keeps no state of its own. A buddy's
 * ATK or HP is a base plus summed growth, multiplied by the milestones reached; an enemy's has the
 * growth but no milestones. The overloads with fewer arguments look up the level, then the base,
 * and end in the two `Gameplay` functions, so a change there reaches them all. Prices follow their
 * own rules, by steps, by blocks or by an exponential curve.
 */
#include "managers/StatHandler.h"

#include "core/Rounding.h"
#include "data/Config.h"
#include "managers/BuddyManager.h"

namespace Brindlecove::Managers::StatHandler {

using namespace Data;

namespace {

/// Slot stats compound, so an absurd level would overflow everything that is counted from them.
constexpr double kMaxSlotStat = 1e8;

const CharacterDataSO& Buddy(BuddyId id) {
    if (const CharacterDataSO* buddy = BuddyManager::GetDefaultCharacterData(id)) return *buddy;
    throw std::invalid_argument("No such buddy: " + EnumName(id));
}

const CharacterDataSO& Enemy(std::string_view name) {
    if (const CharacterDataSO* enemy = FindCharacter(Config::Get().enemies, name)) return *enemy;
    throw std::invalid_argument(fmt::format("No such enemy: {}", name));
}

float GrowthSum(float increment, float scalingFactor, float cap, int level) {
    float sum = 0;
    for (int step = 1; step < level; ++step)
        sum += std::min(increment * std::pow(1 + scalingFactor, static_cast<float>(step)), cap);
    return sum;
}

float AtkGrowth(const CharacterDataSO& character, int level) {
    return GrowthSum(character.baseIncrementATK, character.scalingFactorATK, character.maxIncrementATK, level);
}

float HpGrowth(const CharacterDataSO& character, int level) {
    return GrowthSum(character.baseIncrementHP, character.scalingFactorHP, character.maxIncrementHP, level);
}

/// One plus the milestones of that kind which the level has reached, each divided by `unit`.
float BonusFactor(const CharacterDataSO& buddy, int level, BonusStatType type, float unit) {
    // Level 1 is the plain base, even if a milestone were set at level 1.
    if (level < 2) return 1;
    float sum = 0;
    for (const LevelBonus& bonus : buddy.levelBonuses) {
        // Milestones are added together, not compounded. With ATK values of 10 at level 5 and 20
        // at level 10, level 7 gives 1.1 and level 10 gives 1.3, for a unit of 100.
        if (bonus.effects.bonusType == type && bonus.level <= level) sum += bonus.effects.value / unit;
    }
    return 1 + sum;
}

float BaseStat(const CharacterStat& stats, BonusStatType type) {
    switch (type) {
        using enum BonusStatType;
        case KnockbackChance: return stats.knockbackChance;
        case StunDuration: return stats.stunDuration;
        case AirborneTime: return stats.airborneTime;
        case CooldownReduction: return stats.cooldownReduction;
        case ProjectilePlus: return stats.projectilePlus;
        case PoisonDuration: return stats.poisonDuration;
        case BreathDuration: return stats.breathDuration;
        case AOE: return stats.aoe;
        case SlowDuration: return stats.slowDuration;
        case VenomEffect: return stats.venomEffect;
        case HealingEffect: return stats.healingEffect;
        case HealingDuration: return stats.healingDuration;
        case PassiveCooldown: return stats.passiveCooldown;
        case RessurectAlly: return stats.ressurectAlly;
        // ATK and HP have no case here, so `GetTotalBuddyStat` gives 0 for them; they have
        // functions of their own.
        default: return 0;
    }
}

int SteppedCost(int level, int base, int increment, int interval, int most) {
    // The price rises once per interval and stops at `most`. With a base of 5, an increment of 2
    // and an interval of 10, levels 1 to 10 cost 5 and level 11 costs 7.
    return std::min(base + increment * Core::FloorToInt(static_cast<double>(level - 1) / interval), most);
}

}  // namespace

float GetTotalBuddyATKGameplay(BuddyId buddyId, int level, float bAttack) {
    const CharacterDataSO& buddy = Buddy(buddyId);
    // The milestones multiply the base and the growth together: a base of 100, a growth of 20 and
    // a factor of 1.1 make 132.
    return (bAttack + AtkGrowth(buddy, level)) * BonusFactor(buddy, level, BonusStatType::ATK, 100);
}

float GetTotalBuddyATK(BuddyId buddyId, int level) {
    return GetTotalBuddyATKGameplay(buddyId, level, Buddy(buddyId).characterStats.baseATK);
}

float GetTotalBuddyATK(BuddyId buddyId) {
    return GetTotalBuddyATK(buddyId, BuddyManager::Instance().GetBuddyLevel(buddyId));
}

float GetTotalBuddyHPGameplay(BuddyId buddyId, int level, float bHealth) {
    const CharacterDataSO& buddy = Buddy(buddyId);
    return (bHealth + HpGrowth(buddy, level)) * BonusFactor(buddy, level, BonusStatType::HP, 100);
}

float GetTotalBuddyHP(BuddyId buddyId, int level) {
    return GetTotalBuddyHPGameplay(buddyId, level, Buddy(buddyId).characterStats.baseHP);
}

float GetTotalBuddyHP(BuddyId buddyId) {
    return GetTotalBuddyHP(buddyId, BuddyManager::Instance().GetBuddyLevel(buddyId));
}

float GetTotalBuddyStat(BuddyId buddyId, int level, BonusStatType statType) {
    const CharacterDataSO& buddy = Buddy(buddyId);
    // A multiple of the base, so a stat whose base is 0 stays 0 whatever milestones are reached.
    return BaseStat(buddy.characterStats, statType) * BonusFactor(buddy, level, statType, 1);
}

float GetTotalEnemyATK(std::string_view enemyId, int level) {
    const CharacterDataSO& enemy = Enemy(enemyId);
    return enemy.characterStats.baseATK + AtkGrowth(enemy, level);
}

float GetTotalEnemyHP(std::string_view enemyId, int level) {
    const CharacterDataSO& enemy = Enemy(enemyId);
    return enemy.characterStats.baseHP + HpGrowth(enemy, level);
}

float CalculateSlotStat(const SlotStatsConfigSO& slotConfig, const RarityConfigSO& rarityConfig, SlotType slot,
                        int level, Rarity rarity) {
    const SlotStatsConfigSO::Entry& entry = slotConfig.GetEntry(slot);
    // Rod and gourd take the rarity's attack multiplier, and every other slot its health
    // multiplier.
    const bool isWeapon = slot == SlotType::Rod || slot == SlotType::Gourd;
    const float multiplier = isWeapon ? rarityConfig.GetAtkMultiplier(rarity) : rarityConfig.GetHpMultiplier(rarity);
    // Growth compounds from level 2 on: a base value of 10, a growth of 0.1, level 3 and a
    // multiplier of 2 make 10 * 1.21 * 2 = 24.2. The cap is applied before the result is narrowed
    // to `float`.
    return static_cast<float>(
        std::min(entry.BaseValue * std::pow(1 + entry.Growth, level - 1) * multiplier, kMaxSlotStat));
}

int CalculateUpgradeCost(int level, const CostConfigSO& cfg) {
    // The number of full blocks before the one that holds this level. With blocks of 5, level 5
    // still has 0 behind it and level 6 has 1. The lower limit of 1 keeps a level of 0 from
    // counting as a block below the first.
    const float blocksBehind = std::max(std::ceil(static_cast<float>(level) / cfg.BlockSize), 1.0f) - 1;
    // Runs from 1 to the block size: with blocks of 5, level 5 is in place 5 and level 6 in place
    // 1.
    const auto placeInBlock = static_cast<float>((level - 1) % static_cast<int>(cfg.BlockSize) + 1);
    const float earlierBlocks = cfg.BlockSize * blocksBehind * cfg.InitialIncrement +
                                cfg.InitialIncrement * cfg.IncrementStep * blocksBehind * (blocksBehind - 1) / 2;
    return Core::CeilToInt(earlierBlocks + (cfg.InitialIncrement + cfg.IncrementStep * blocksBehind) * placeInBlock);
}

int GetPouchCapacity(int level, const PouchStatsConfigSO& cfg) {
    return cfg.BaseCapacity + cfg.CapacityPerLevel * (level - 1);
}

int CalculateSellWhiteJade(SlotType slot, Rarity rarity, const SellCompensationConfigSO& cfg, int gateLevel) {
    // The increase is a percentage for each gate level, the first included. With an increase of 5
    // and gate level 4 the factor is 1.2; a base amount of 10 and a type multiplier of 50 then
    // give 10 * 1.2 * 1.5 = 18.
    const float gateFactor = 1 + cfg.PercentageIncrease / 100 * static_cast<float>(gateLevel);
    return Core::RoundToInt(cfg.GetBaseAmount(slot, rarity) * gateFactor * (1 + cfg.GetTypeMultiplier(slot) / 100));
}

int CalculateSellDesign(Rarity rarity) { return EnumIndex(rarity); }

int CalculateBuddyGemCost(int level, const BuddyLevelUpCostConfigSO& cfg) {
    const int levelsIn = level - cfg.gemBaseLevel;
    // The first check must stay ahead of the remainder, since a level one whole interval below the
    // base level would otherwise pass as a multiple. With a base level of 10 and an interval of 5,
    // levels 10 and 15 cost gems, while 5 and 12 cost none.
    if (levelsIn < 0 || level > cfg.gemMaxLevel || levelsIn % cfg.gemLevelInterval != 0) return 0;
    return cfg.baseGemCost + levelsIn / cfg.gemLevelInterval * cfg.gemIncrement;
}

int CalculateBuddySealCost(int level, const BuddyLevelUpCostConfigSO& cfg) {
    return SteppedCost(level, cfg.sealBaseCost, cfg.sealIncrement, cfg.sealLevelInterval, cfg.sealMaxCost);
}

int CalculateBuddyScrollCost(int level, const BuddyLevelUpCostConfigSO& cfg) {
    return SteppedCost(level, cfg.scrollBaseCost, cfg.scrollIncrement, cfg.scrollLevelInterval, cfg.scrollMaxCost);
}

float CalculateChiPerSecond(int level, float baseQiPerSec, float growthPerLevel) {
    // Growth is linear, and level 1 has the base rate.
    return baseQiPerSec + static_cast<float>(level - 1) * growthPerLevel;
}

int CalculateCost(float qiPerSec, float baseCost, float growth, float offset) {
    // The price grows exponentially with the rate rather than the level. At a rate of 0 the
    // exponential is 1, which leaves the base cost less the offset.
    return Core::RoundToInt(std::exp(qiPerSec * growth) * baseCost - offset);
}

}  // namespace Brindlecove::Managers::StatHandler
