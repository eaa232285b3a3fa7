/*
 * Checks the stat and price formulas. The cost, sale and slot tests compare literal numbers, with
 * small configs of their own where one is needed. The enemy and buddy tests read the global Config
 * instead and chiefly subtract two calls, which cancels the base value and leaves the step under
 * test.
 */
#include "managers/StatHandler.h"

#include <gtest/gtest.h>

#include "data/Config.h"

namespace Brindlecove::Managers::StatHandler {
namespace {

using namespace Data;

TEST(StatHandlerTest, UpgradeCostsJumpWithEachBlock) {
    // The index is the level. A level adds 10 up to level 5, 12 up to 10 and 14 up to 15, except
    // that levels 11 and 16 add 24 and 36: 110 + 24 = 134.
    const int costs[] = {0, 10, 20, 30, 40, 50, 62, 74, 86, 98, 110, 134, 148, 162, 176, 190, 226};
    for (int level = 0; level < std::ssize(costs); ++level) EXPECT_EQ(CalculateUpgradeCost(level, {}), costs[level]);
}

TEST(StatHandlerTest, BuddyCostsComeInStepsAndStop) {
    const BuddyLevelUpCostConfigSO cfg{.baseGemCost = 10,
                                       .gemIncrement = 5,
                                       .gemBaseLevel = 4,
                                       .gemLevelInterval = 3,
                                       .gemMaxLevel = 9,
                                       .sealIncrement = 2,
                                       .sealLevelInterval = 3,
                                       .sealBaseCost = 1,
                                       .sealMaxCost = 6};
    // Gems fall due at levels 4 and 7, as 10 and 10 + 5; level 10 lies past gemMaxLevel. Seals
    // rise by 2 every 3 levels, so level 10 gives 1 + 3 * 2 = 7, held to 6.
    const std::tuple<int, int, int> cases[] = {{1, 0, 1}, {3, 0, 1}, {4, 10, 3}, {5, 0, 3}, {7, 15, 5}, {10, 0, 6}};
    for (const auto& [level, gems, seals] : cases) {
        EXPECT_EQ(CalculateBuddyGemCost(level, cfg), gems) << level;
        EXPECT_EQ(CalculateBuddySealCost(level, cfg), seals) << level;
    }
}

TEST(StatHandlerTest, ASaleRoundsATieToEven) {
    // Both ties are needed: rounding halves up would turn 12.5 into 13, and cutting off the
    // fraction would turn 13.5 into 13.
    for (const auto& [base, jade] : {std::pair{12.5f, 12}, {13.5f, 14}}) {
        EXPECT_EQ(CalculateSellWhiteJade(SlotType::Rod, Rarity::Rare,
                                         {.BaseAmounts = {{SlotType::Rod, Rarity::Rare, base}}}, 0),
                  jade);
    }
}

TEST(StatHandlerTest, ASlotCompoundsWithItsLevelAndTakesItsOwnMultiplier) {
    const SlotStatsConfigSO slots{{{SlotType::Gourd, "", 100, 0.5}, {SlotType::Crown, "", 100, 0.5}}};
    const RarityConfigSO rarities{.AtkEntries = {{Rarity::Epic, 2}}, .HpEntries = {{Rarity::Epic, 3}}};
    // Level 3 has grown twice: 100 * 1.5 * 1.5 = 225, then times 2 from AtkEntries here and times
    // 3 from HpEntries for the Crown.
    EXPECT_EQ(CalculateSlotStat(slots, rarities, SlotType::Gourd, 3, Rarity::Epic), 450);
    EXPECT_EQ(CalculateSlotStat(slots, rarities, SlotType::Crown, 3, Rarity::Epic), 675);
    EXPECT_TRUE(std::isfinite(CalculateSlotStat(slots, rarities, SlotType::Crown, kMaxStoredLevel, Rarity::Epic)));
}

TEST(StatHandlerTest, GrowthBeginsAtLevelTwoAndIsCappedLevelByLevel) {
    const CharacterDataSO& enemy = Config::Get().enemies.front();
    const auto health = [&](int level) { return GetTotalEnemyHP(enemy.characterStats.characterName, level); };
    EXPECT_EQ(health(0), enemy.characterStats.baseHP);
    EXPECT_EQ(health(1), enemy.characterStats.baseHP);
    EXPECT_NEAR(health(2) - health(1), enemy.baseIncrementHP * (1 + enemy.scalingFactorHP), 0.01);
    // The cap holds the step of a level, not the total.
    EXPECT_NEAR(health(200) - health(199), enemy.maxIncrementHP, 0.01);
}

TEST(StatHandlerTest, EveryMilestoneGivesWhatItsCardSays) {
    for (int i = 0; i < kBuddyCount; ++i) {
        const auto id = static_cast<BuddyId>(i);
        std::map<BonusStatType, float> reached;
        for (const auto& [level, name, effect] : Config::Get().characters[i].levelBonuses) {
            const float total = reached[effect.bonusType] += effect.value;
            if (effect.bonusType == BonusStatType::ATK || effect.bonusType == BonusStatType::HP) {
                const auto grown =
                    effect.bonusType == BonusStatType::ATK ? GetTotalBuddyATKGameplay : GetTotalBuddyHPGameplay;
                // Milestones of one type add up to a percentage on the last argument: with 25
                // reached, 100 more of it gives 125.
                EXPECT_NEAR(grown(id, level, 100) - grown(id, level, 0), 100 + total, 0.01) << name;
            } else if (effect.bonusType != BonusStatType::PassiveCooldown) {  // The Dog's skill reads that one itself.
                EXPECT_FLOAT_EQ(
                    GetTotalBuddyStat(id, level, effect.bonusType) - GetTotalBuddyStat(id, level - 1, effect.bonusType),
                    effect.value)
                    << name;
            }
        }
    }
}

}  // namespace
}  // namespace Brindlecove::Managers::StatHandler
