#pragma once

#include "data/GlobalEnum.h"
#include "data/Pictures.h"

namespace Brindlecove::Data {

// The hero's equipment: its strength, its prices and its looks (assets/config/equipment.json).

/// How much stronger than a common item each rarity is.
struct RarityConfigSO {
    struct Entry {
        GlobalEnum::Rarity Rarity{};
        float Multiplier = 1;
    };

    std::vector<Entry> AtkEntries;
    std::vector<Entry> HpEntries;

    float GetAtkMultiplier(Rarity rarity) const;
    float GetHpMultiplier(Rarity rarity) const;
};

/// The stat that each slot gives, and how it compounds with the slot's level.
struct SlotStatsConfigSO {
    struct Entry {
        SlotType Slot{};
        std::string DisplayName;
        double BaseValue = 0;
        double Growth = 0;
        std::string Description;
    };

    std::vector<Entry> Entries;

    /// Throws `std::invalid_argument` for a slot without an entry.
    const Entry& GetEntry(SlotType slot) const;
};

/// A level-up price that climbs in blocks of levels, each block steeper than the last.
struct CostConfigSO {
    float BlockSize = 5;
    float InitialIncrement = 10;
    float IncrementStep = 2;
};

/// The white jade paid for a spare item.
struct SellCompensationConfigSO {
    struct TypeMultiplierEntry {
        SlotType Slot{};
        /// Percent on top.
        float Multiplier = 0;
    };

    struct BaseAmountEntry {
        SlotType Slot{};
        GlobalEnum::Rarity Rarity{};
        float BaseAmount = 0;
    };

    /// Percent added for each level of the gate.
    float PercentageIncrease = 5;
    std::vector<TypeMultiplierEntry> TypeMultipliers;
    std::vector<BaseAmountEntry> BaseAmounts;

    float GetTypeMultiplier(SlotType slot) const;
    float GetBaseAmount(SlotType slot, Rarity rarity) const;
};

/// The coins that the hero carries into a new stage.
struct PouchStatsConfigSO {
    int BaseCapacity = 100;
    int CapacityPerLevel = 50;
};

/// The hero's look in battle, by rarity. The gourd is not worn.
struct HeroModelConfigSO {
    Sprites RodSprites;
    Sprites CrownSprites;
    Sprites BodySprites;

    Sprite GetSprite(SlotType slot, Rarity rarity) const;
};

/// The equipment's look in the lobby.
struct HeroDisplayConfigSO {
    Sprites PanelBackgrounds;
    Sprites RodIcons;
    Sprites GourdIcons;
    Sprites CrownIcons;
    Sprites ArmorIcons;
    std::vector<InventoryKey> DesignKeys;
    Sprites DesignIcons;

    Sprite GetPanel(Rarity rarity) const;
    Sprite GetIcon(SlotType slot, Rarity rarity) const;
    Sprite GetDesignIcon(InventoryKey key) const;
};

}  // namespace Brindlecove::Data
