#pragma once

#include "data/CharacterStat.h"
#include "data/GlobalEnum.h"
#include "data/Pictures.h"

namespace Brindlecove::Data {

// The hero and the buddies (assets/config/characters.json) and the enemies (enemies.json).

struct LevelBonusEffect {
    BonusStatType bonusType{};
    /// Percent for ATK, HP and PassiveCooldown; for any other stat, the multiple of its base that is added.
    float value = 0;
};

/// A milestone of a buddy's lasting level.
struct LevelBonus {
    int level = 0;
    std::string bonusDescription;
    LevelBonusEffect effects;
};

NAMED_ENUM(Gait, Walks, Hops, Creeps, Flies)

/// How an enemy is built and gets about, in world units.
struct Physique {
    Gait gait{};
    float width = 0;
    float height = 0;
    float speed = 0;
    /// The percentage of its pace that the party loses while it pushes against this one.
    float weight = 0;
};

/// One kind of figure: the hero, a buddy or an enemy. An enemy has only stats, a rig, a physique and growth.
struct CharacterDataSO {
    CharacterStat characterStats;
    /// Its rig, and the sheet of its pictures.
    std::string rig;
    Physique physique;
    BuddyRoles buddyRole{};
    Sprite characterIcon;
    Sprite characterIconLocked;
    /// The stage number, counted from 1, at which the buddy joins.
    int unlockedAt = 0;

    // One picture for each of a buddy's five tiers.
    Sprites weaponGameplayIcon;
    Sprites weaponUIIcon;
    Sprites hatIcon;
    Sprites armorIcon;
    Sprites bulletSprite;

    Sprite skillIcon;
    Sprite skillIconDisable;
    float chiSkillCost = 0;

    // Prices within a run.
    float hireCost = 0;
    float baseCostAtk = 0;
    float addPercentAtk = 0;
    float baseCostHp = 0;
    float addPercentHp = 0;
    float baseEvoCost = 0;
    float additionalEvoCost = 0;

    float damageSkillPerUpgrade = 0;
    float baseDamageSkill = 0;
    float percentageDamageSkill = 0;

    std::vector<LevelBonus> levelBonuses;

    // Each level adds the increment, compounded by the scaling factor, up to the maximum.
    float baseIncrementHP = 0;
    float scalingFactorHP = 0;
    float maxIncrementHP = 0;
    float baseIncrementATK = 0;
    float scalingFactorATK = 0;
    float maxIncrementATK = 0;
};

/// The character of exactly that name, or null.
const CharacterDataSO* FindCharacter(const std::vector<CharacterDataSO>& characters, std::string_view name);

/// What a buddy's next level costs in the lobby.
struct BuddyLevelUpCostConfigSO {
    int baseGemCost = 0;
    int gemIncrement = 0;
    int gemBaseLevel = 0;
    int gemLevelInterval = 1;
    int gemMaxLevel = 0;
    int sealIncrement = 0;
    int sealLevelInterval = 1;
    int sealPrecision = 0;
    int sealBaseCost = 0;
    int sealMaxCost = 0;
    int scrollBaseCost = 0;
    int scrollMaxCost = 0;
    int scrollLevelInterval = 1;
    int scrollPrecision = 0;
    int scrollIncrement = 0;
};

/// How an ability card shows each kind of milestone.
struct AbilityConfigSO {
    struct Entry {
        BonusStatType StatType{};
        Sprite Icon;
        /// "{0}" takes the value with its unit.
        std::string DescriptionTemplate;
        std::string Unit;
    };

    std::vector<Entry> Entries;

    /// An empty entry for a stat that has none.
    Entry Get(BonusStatType stat) const;
};

}  // namespace Brindlecove::Data
