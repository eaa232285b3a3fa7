/*
 * Looks up the equipment tables by slot, rarity or inventory key, mostly with a linear search in
 * which the first match wins. What a miss yields depends on the table: a multiplier falls back to
 * 1 with a warning, sale figures to 0 and pictures to an empty sprite, while slot stats throw.
 */
#include "data/EquipmentConfig.h"

#include "data/Lookup.h"
#include "engine/Log.h"

namespace Brindlecove::Data {

namespace {

float MultiplierOf(const std::vector<RarityConfigSO::Entry>& entries, Rarity rarity) {
    if (const auto* entry = FindBy(entries, &RarityConfigSO::Entry::Rarity, rarity)) return entry->Multiplier;
    Engine::Log::Warning("Missing multiplier for {}, defaulting to 1", EnumName(rarity));
    return 1;
}

}  // namespace

float RarityConfigSO::GetAtkMultiplier(Rarity rarity) const { return MultiplierOf(AtkEntries, rarity); }

float RarityConfigSO::GetHpMultiplier(Rarity rarity) const { return MultiplierOf(HpEntries, rarity); }

const SlotStatsConfigSO::Entry& SlotStatsConfigSO::GetEntry(SlotType slot) const {
    if (const Entry* entry = FindBy(Entries, &Entry::Slot, slot)) return *entry;
    throw std::invalid_argument("No stats for slot " + EnumName(slot));
}

float SellCompensationConfigSO::GetTypeMultiplier(SlotType slot) const {
    const auto* entry = FindBy(TypeMultipliers, &TypeMultiplierEntry::Slot, slot);
    // The multiplier is a percentage on top, so 0 for an unlisted slot means no extra.
    return entry ? entry->Multiplier : 0;
}

float SellCompensationConfigSO::GetBaseAmount(SlotType slot, Rarity rarity) const {
    for (const BaseAmountEntry& entry : BaseAmounts) {
        if (entry.Slot == slot && entry.Rarity == rarity) return entry.BaseAmount;
    }
    return 0;
}

Sprite HeroModelConfigSO::GetSprite(SlotType slot, Rarity rarity) const {
    switch (slot) {
        case SlotType::Rod: return PictureAt(RodSprites, EnumIndex(rarity));
        case SlotType::Crown: return PictureAt(CrownSprites, EnumIndex(rarity));
        case SlotType::Body: return PictureAt(BodySprites, EnumIndex(rarity));
        // Gourd lands here, as does a number that is no `SlotType` member.
        default: return {};
    }
}

Sprite HeroDisplayConfigSO::GetPanel(Rarity rarity) const { return PictureAt(PanelBackgrounds, EnumIndex(rarity)); }

Sprite HeroDisplayConfigSO::GetIcon(SlotType slot, Rarity rarity) const {
    // Must follow the member order of `SlotType`, whose value is the index: Body is 3 and so picks
    // `ArmorIcons`. The `IsDefined` test keeps other numbers from indexing past the array.
    const std::array rows{&RodIcons, &GourdIcons, &CrownIcons, &ArmorIcons};
    return IsDefined(slot) ? PictureAt(*rows[EnumIndex(slot)], EnumIndex(rarity)) : Sprite();
}

Sprite HeroDisplayConfigSO::GetDesignIcon(InventoryKey key) const {
    // The lists are parallel, so a key's position picks its icon. With unequal lengths that
    // position could lie beyond `DesignIcons`.
    if (DesignKeys.size() != DesignIcons.size()) {
        Engine::Log::Warning("DesignKeys/DesignIcons mismatch in heroDisplay");
        return {};
    }
    const auto found = std::ranges::find(DesignKeys, key);
    if (found != DesignKeys.end()) return DesignIcons[found - DesignKeys.begin()];
    Engine::Log::Warning("No design icon for key {} in heroDisplay", EnumName(key));
    return {};
}

}  // namespace Brindlecove::Data
