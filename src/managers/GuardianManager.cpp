/*
 * Derives the current guardian, its strength and the reward from the configuration and two stored
 * numbers, the guardians beaten and the damage done to the current one. DefeatGuardian raises the
 * first and clears the second in one save, so the next guardian starts unhurt.
 */
#include "managers/GuardianManager.h"

#include "core/Rounding.h"
#include "data/Config.h"

namespace Brindlecove::Managers {

using namespace Data;

namespace {

int Grown(int base, int flatGrowth, float growth, int beatenCount) {
    const auto beaten = static_cast<float>(beatenCount);
    // Growth is quadratic in the number beaten, and with none beaten the base is left. Base 100,
    // flat growth 10, growth 0.5 and 2 beaten give (0.5 * 2 + 1) * 10 * 2 + 100 = 140.
    return Core::TruncateToInt((growth * beaten + 1) * static_cast<float>(flatGrowth) * beaten +
                               static_cast<float>(base));
}

}  // namespace

std::string BossReward::ToString() const {
    std::vector<std::string> names;
    for (InventoryKey seal : seals) names.push_back(EnumName(seal));
    return fmt::format("BossReward: ScrollNum={} | Seals={} | SealNums={}", scrollNum, fmt::join(names, ", "),
                       fmt::join(sealNums, ", "));
}

const GuardianReward& GuardianManager::Reward() { return Config::Get().guardianReward; }

const GuardianData& GuardianManager::GetCurrentGuardian() const {
    const auto& guardians = Config::Get().guardians;
    // With 3 guardians and 4 beaten, the index is 1. The configured list must not be empty, or
    // this divides by zero.
    return guardians[Data().beatenCount % guardians.size()];
}

BossStat GuardianManager::GetBossStat() const {
    const GuardianData& guardian = GetCurrentGuardian();
    const int beaten = Data().beatenCount;
    return {.health = Grown(guardian.baseHealth, guardian.flatHealthGrowth, guardian.healthGrowth, beaten),
            .attack = Grown(guardian.baseAttack, guardian.flatAttackGrowth, guardian.attackGrowth, beaten),
            .attackSecond = guardian.damage};
}

BossReward GuardianManager::GetBossReward(int index) {
    BossReward reward{.scrollNum = Reward().scroll + index * Reward().scrollGrowth};
    // Each unit is drawn on its own, so the seal counts add up to the units: 2 seals, a growth of
    // 1 and index 3 make 5 draws.
    for (int units = Reward().seal + index * Reward().sealGrowth; units > 0; --units) {
        ++reward.sealNums[Random::Between(0, std::ssize(reward.seals) - 1)];
    }
    return reward;
}

void GuardianManager::ApplyDamageProgress(int damage) {
    Data().damageProgress = Core::SaturatingAdd(Data().damageProgress, damage);
    Save();
}

void GuardianManager::DefeatGuardian() {
    ++Data().beatenCount;
    Data().damageProgress = 0;
    Save();
}

}  // namespace Brindlecove::Managers
