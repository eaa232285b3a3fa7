#pragma once

#include "data/BuddyGameplayData.h"
#include "data/GlobalEnum.h"
#include "data/Pictures.h"

namespace Brindlecove::Data {

// What a buddy is offered when it evolves in a run (assets/config/evolutions.json).

/// A lasting boost of one stat.
struct BonusEvo {
    StatType bonusType{};
    /// Percent.
    float bonusValue = 0;
    Sprite spriteAbility;
    std::string nameAbility;
};

/// The boosts on offer to a buddy that holds `level` evolutions.
struct BonusEvoData {
    std::vector<BonusEvo> abilities;
    int level = 0;
};

struct AbilityValue {
    float abilityValue = 0;
    ValueType type = ValueType::Percentage;

    float Value() const { return type == ValueType::Percentage ? abilityValue / 100 : abilityValue; }
};

/// One of the four ways in which a buddy's skill can grow. It has at least one value.
struct BuddyAbility {
    std::vector<AbilityValue> values;
    std::string description;
    std::string nameAbility;
    Sprite icon;
};

struct BuddyEvoData {
    std::vector<BuddyAbility> abilities;
    BuddyId buddyId{};
};

struct BonusEvoSO {
    std::vector<BonusEvoData> abilitiesEvo;
    std::vector<BuddyEvoData> buddiesEvo;

    /// The boosts for a buddy that holds so many evolutions; beyond the table, those of its last row.
    const std::vector<BonusEvo>& BoostsAt(int evolutionCount) const;
    const BuddyEvoData* FindBuddy(BuddyId buddy) const;

    /// What a choice names; null when it is of the other kind or lies outside the tables.
    const BonusEvo* FindBoost(const EvoChoice& choice) const;
    const BuddyAbility* FindAbility(const EvoChoice& choice) const;
};

}  // namespace Brindlecove::Data
