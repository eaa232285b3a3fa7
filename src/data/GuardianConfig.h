#pragma once

#include <fmt/format.h>

#include <string>

#include "data/CharacterStat.h"
#include "data/Pictures.h"

namespace Brindlecove::Data {

// The guardians and their bounty (assets/config/guardians.json).

/// One guardian. It comes back stronger for every guardian that the player has beaten.
struct GuardianData {
    int baseHealth = 0;
    /// The damage of a barrage shot.
    int baseAttack = 0;
    /// The damage of its strike, which does not grow.
    int damage = 0;
    int flatHealthGrowth = 0;
    int flatAttackGrowth = 0;
    float healthGrowth = 0;
    float attackGrowth = 0;
    float skillGrowth = 0;
    std::string displayName;
    std::string description;
    /// Its rig, and the sheet of its pictures.
    std::string rig;
    Sprite portrait;
    Sprite shot;
    /// Its reach, pace of fire and shot speed. Health and attack come from the fields above.
    CharacterStat characterStats;
};

struct GuardianReward {
    /// Paid for each hundred of damage.
    int coin = 0;
    int scroll = 0;
    int seal = 0;
    int scrollGrowth = 0;
    int sealGrowth = 0;

    std::string ToString() const {
        return fmt::format("GuardianReward: Coin={}, Scroll={}, Seal={}, ScrollGrowth={}, SealGrowth={}", coin, scroll,
                           seal, scrollGrowth, sealGrowth);
    }
};

}  // namespace Brindlecove::Data
