/*
 * Resolves an evolution choice into what a card shows, trying the stat boosts first and the
 * buddies' abilities second. A null from one lookup just means that the other kind is tried, and
 * only when both fail is the card blank.
 */
#include "ui/evolution/EvoCard.h"

#include "data/Config.h"
#include "engine/Engine.h"

namespace Brindlecove::UI {

const Data::BonusEvo* GetEvo(const Data::EvoChoice& evo) { return Data::Config::Get().bonusEvo.FindBoost(evo); }

const Data::BuddyAbility* GetBuddyEvo(const Data::EvoChoice& evo) {
    const Data::BonusEvoSO& tables = Data::Config::Get().bonusEvo;
    const Data::BuddyAbility* ability = tables.FindAbility(evo);
    // Null is normal for a stat boost, so an error is logged only when the buddy is in the tables
    // but the index finds no ability.
    if (!ability && evo.evoType == Data::EvoType::Buddy && tables.FindBuddy(evo.buddyId))
        Log::Error("Invalid abilitiesIndex {} for buddyId {}", evo.abilitiesIndex, EnumName(evo.buddyId));
    return ability;
}

EvoCard EvoCard::Of(const Data::EvoChoice& evo) {
    // The value is written as a percentage without scaling: 15 becomes +15%.
    if (const Data::BonusEvo* boost = GetEvo(evo)) {
        return {boost->spriteAbility, boost->nameAbility,
                fmt::format("{} +{}%", EnumName(boost->bonusType), boost->bonusValue)};
    }
    if (const Data::BuddyAbility* ability = GetBuddyEvo(evo))
        return {ability->icon, ability->nameAbility, ability->description};
    // A bad index for a known buddy is logged twice, with its details in GetBuddyEvo and by type
    // here.
    Log::Error("No evo data found for evoType {}", EnumName(evo.evoType));
    return {};
}

}  // namespace Brindlecove::UI
