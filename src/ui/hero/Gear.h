/*
 * Turns a slot, rarity and level into the name, label and stat that the hero's screens print.
 */
#pragma once

#include "data/Config.h"
#include "managers/HeroManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::UI {

// What the hero's screens say about a piece of equipment.

inline const Data::HeroSlotData& Worn(SlotType slot) { return Managers::HeroManager::Instance().Data().Slot(slot); }

// Level and rarity come from the argument and not from what is worn, so callers can price up a
// spare item or a level not yet bought.
inline float GearStat(SlotType slot, Data::HeroSlotData gear) {
    const auto& config = Data::Config::Get();
    return Managers::StatHandler::CalculateSlotStat(config.slotStats, config.rarityConfig, slot, gear.Level,
                                                    gear.Rarity);
}

inline std::string GearName(SlotType slot, Rarity rarity) { return EnumName(rarity) + " " + EnumName(slot); }

// Any slot but Rod and Gourd reads as HP.
inline const char* GearStatName(SlotType slot) {
    return slot == SlotType::Rod || slot == SlotType::Gourd ? "ATK" : "HP";
}

}  // namespace Brindlecove::UI
