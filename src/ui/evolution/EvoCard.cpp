#include "ui/evolution/EvoCard.h"

#include "data/Config.h"
#include "engine/Engine.h"

namespace Brindlecove::UI {

const Data::BonusEvo* GetEvo(const Data::EvoChoice& evo) { return Data::Config::Get().bonusEvo.FindBoost(evo); }

const Data::BuddyAbility* GetBuddyEvo(const Data::EvoChoice& evo) {
    const Data::BonusEvoSO& tables = Data::Config::Get().bonusEvo;
    const Data::BuddyAbility* ability = tables.FindAbility(evo);
    if (!ability && evo.evoType == Data::EvoType::Buddy && tables.FindBuddy(evo.buddyId))
        Log::Error("Invalid abilitiesIndex {} for buddyId {}", evo.abilitiesIndex, EnumName(evo.buddyId));
    return ability;
}

namespace {

/// What a player calls the stat that a boost raises.
std::string_view StatName(StatType stat) {
    switch (stat) {
        case StatType::BaseHP: return "Health";
        case StatType::BaseATK: return "Attack";
        case StatType::AttackCooldown: return "Attack speed";
        case StatType::MoveSpeed: return "Move speed";
        case StatType::Range: return "Range";
        case StatType::AOE: return "Area";
        case StatType::CritRate: return "Critical chance";
        case StatType::CritDamage: return "Critical damage";
        default: return EnumName(stat);
    }
}

}  // namespace

EvoCard EvoCard::Of(const Data::EvoChoice& evo) {
    if (const Data::BonusEvo* boost = GetEvo(evo)) {
        return {boost->spriteAbility, boost->nameAbility,
                fmt::format("{} +{}%", StatName(boost->bonusType), boost->bonusValue)};
    }
    if (const Data::BuddyAbility* ability = GetBuddyEvo(evo))
        return {ability->icon, ability->nameAbility, ability->description};
    Log::Error("No evo data found for evoType {}", EnumName(evo.evoType));
    return {};
}

}  // namespace Brindlecove::UI
