#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "data/Record.h"

namespace Brindlecove::Data {

/// What the hero wears in one slot. The level belongs to the slot, and stays when the item is swapped.
struct HeroSlotData {
    GlobalEnum::Rarity Rarity = GlobalEnum::Rarity::Common;
    int Level = 0;

    bool operator==(const HeroSlotData&) const = default;
    static auto Fields(auto& self) { return FIELDS(self.Rarity, self.Level); }
};

/// A spare piece of equipment.
struct HeroItem {
    /// The name of its `SlotType`.
    std::string ItemId;
    GlobalEnum::Rarity Rarity = GlobalEnum::Rarity::Common;

    static HeroItem Of(SlotType slot, GlobalEnum::Rarity rarity) { return {EnumName(slot), rarity}; }
    std::optional<SlotType> Slot() const { return ParseEnum<SlotType>(ItemId); }

    bool operator==(const HeroItem&) const = default;
    static auto Fields(auto& self) { return FIELDS(self.ItemId, self.Rarity); }
};

/// The Monkey King's belongings: what he wears, what he has spare, and his coin pouch.
struct HeroData : Record<HeroData> {
    static constexpr std::string_view kTypeName = "HeroData";

    /// By `SlotType`.
    std::vector<HeroSlotData> Slots;
    std::vector<HeroItem> OwnedItems;
    int PouchLevel = 0;

    HeroData() = default;
    HeroData(std::string id, std::vector<HeroSlotData> slots, std::vector<HeroItem> items, int pouchLevel);

    HeroSlotData& Slot(SlotType slot) { return Slots.at(EnumIndex(slot)); }
    const HeroSlotData& Slot(SlotType slot) const { return Slots.at(EnumIndex(slot)); }

    bool SameState(const HeroData& other) const;
    void Fit();
    void Repair();
    static auto Fields(auto& self) { return FIELDS(self.Slots, self.OwnedItems, self.PouchLevel); }
};

}  // namespace Brindlecove::Data
