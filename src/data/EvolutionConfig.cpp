/*
 * Resolves evolution choices into pointers or references into the config's own tables, so results
 * last only as long as those vectors stay unchanged.
 */
#include "data/EvolutionConfig.h"

#include "data/Lookup.h"

namespace Brindlecove::Data {

const std::vector<BonusEvo>& BonusEvoSO::BoostsAt(int evolutionCount) const {
    // Rows go by position, not by their `level` field: with three rows, a count of 5 gives row 2.
    return NearestRow(abilitiesEvo, evolutionCount).abilities;
}

const BuddyEvoData* BonusEvoSO::FindBuddy(BuddyId buddy) const {
    return FindBy(buddiesEvo, &BuddyEvoData::buddyId, buddy);
}

const BonusEvo* BonusEvoSO::FindBoost(const EvoChoice& choice) const {
    // Checking the level first keeps `BoostsAt` from clamping it, so an outlying level gives null
    // instead of the last row's boost.
    if (choice.evoType != EvoType::Ability || !HasIndex(abilitiesEvo, choice.level)) return nullptr;
    const auto& boosts = BoostsAt(choice.level);
    return HasIndex(boosts, choice.abilitiesIndex) ? &boosts[choice.abilitiesIndex] : nullptr;
}

const BuddyAbility* BonusEvoSO::FindAbility(const EvoChoice& choice) const {
    const BuddyEvoData* buddy = choice.evoType == EvoType::Buddy ? FindBuddy(choice.buddyId) : nullptr;
    return buddy && HasIndex(buddy->abilities, choice.abilitiesIndex) ? &buddy->abilities[choice.abilitiesIndex]
                                                                      : nullptr;
}

}  // namespace Brindlecove::Data
