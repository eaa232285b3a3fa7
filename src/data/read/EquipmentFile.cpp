// Reads equipment.json.

#include "data/Config.h"
#include "data/ConfigReader.h"
#include "data/Lookup.h"
#include "data/read/ConfigFiles.h"

namespace Brindlecove::Data {

// The readers below use EnumIndex of a rarity as the position in such a row, so a shorter row
// would be read past its end and a longer one would hold entries that belong to no rarity.
static void CheckRarityRow(const ConfigReader& in, const auto& row, const std::string& field) {
    in.Check(std::ssize(row) == kEnumCount<Rarity>, field, "must have one entry for each rarity");
}

// The file gives bare numbers, and their position says which rarity they belong to: the first
// number goes to the first value of Rarity. Reordering that enum would therefore shift the meaning
// of the file. The length is checked before the loop indexes the row.
static std::vector<RarityConfigSO::Entry> ReadMultipliers(ConfigReader& in, const std::string& field) {
    const auto multipliers = in.Get<std::vector<float>>(field);
    CheckRarityRow(in, multipliers, field);
    std::vector<RarityConfigSO::Entry> entries;
    entries.reserve(multipliers.size());
    for (Rarity rarity : kEnumValues<Rarity>) entries.push_back({rarity, multipliers[EnumIndex(rarity)]});
    return entries;
}

static void Read(ConfigReader& in, RarityConfigSO& out) {
    out.AtkEntries = ReadMultipliers(in, "attack");
    out.HpEntries = ReadMultipliers(in, "health");
}

static void Read(ConfigReader& in, SlotStatsConfigSO::Entry& out) {
    in.Required(FIELDS(out.Slot, out.DisplayName, out.BaseValue, out.Growth, out.Description));
}

// The entries may come in any order, but each slot needs one, as they are found by slot and not by
// position.
static void Read(ConfigReader& in, SlotStatsConfigSO& out) {
    in.Required(FIELDS(out.Entries));
    for (SlotType slot : kEnumValues<SlotType>) {
        in.Check(FindBy(out.Entries, &SlotStatsConfigSO::Entry::Slot, slot), "Entries", "lacks " + EnumName(slot));
    }
}

static void Read(ConfigReader& in, CostConfigSO& out) {
    in.Optional(FIELDS(out.BlockSize, out.InitialIncrement, out.IncrementStep));
    // Both checks run whether or not the file gives the values, so the defaults have to pass them
    // too.
    in.Check(out.BlockSize >= 1, "BlockSize", "must be at least 1");
    in.Check(out.InitialIncrement > 0, "InitialIncrement", "must be above 0");
}

static void Read(ConfigReader& in, PouchStatsConfigSO& out) {
    in.Optional(FIELDS(out.BaseCapacity, out.CapacityPerLevel));
}

static void Read(ConfigReader& in, SellCompensationConfigSO::TypeMultiplierEntry& out) {
    in.Required(FIELDS(out.Slot, out.Multiplier));
}

static void Read(ConfigReader& in, SellCompensationConfigSO& out) {
    in.Required(FIELDS(out.TypeMultipliers));
    in.Optional(FIELDS(out.PercentageIncrease));
    // The file gives one row of amounts by rarity; the slots differ by their multipliers.
    const auto amounts = in.Get<std::vector<float>>("BaseAmounts");
    CheckRarityRow(in, amounts, "BaseAmounts");
    // Spreads the single row over all slots, giving slots times rarities entries. If the row
    // starts with 10 and 20, every slot gets 10 for the first rarity and 20 for the second.
    for (SlotType slot : kEnumValues<SlotType>) {
        for (Rarity rarity : kEnumValues<Rarity>) out.BaseAmounts.push_back({slot, rarity, amounts[EnumIndex(rarity)]});
    }
}

static void Read(ConfigReader& in, HeroModelConfigSO& out) {
    in.Required(FIELDS(out.RodSprites, out.CrownSprites, out.BodySprites));
    CheckRarityRow(in, out.RodSprites, "RodSprites");
    CheckRarityRow(in, out.CrownSprites, "CrownSprites");
    CheckRarityRow(in, out.BodySprites, "BodySprites");
}

// The five picture lists are rows by rarity. DesignKeys is a list of currencies instead, which
// ReadEquipment turns into icons.
static void Read(ConfigReader& in, HeroDisplayConfigSO& out) {
    in.Required(
        FIELDS(out.PanelBackgrounds, out.RodIcons, out.GourdIcons, out.CrownIcons, out.ArmorIcons, out.DesignKeys));
    CheckRarityRow(in, out.PanelBackgrounds, "PanelBackgrounds");
    CheckRarityRow(in, out.RodIcons, "RodIcons");
    CheckRarityRow(in, out.GourdIcons, "GourdIcons");
    CheckRarityRow(in, out.CrownIcons, "CrownIcons");
    CheckRarityRow(in, out.ArmorIcons, "ArmorIcons");
}

// Run this after ReadShop, which fills the currency sprites that the design icons are taken from.
void ReadEquipment(ConfigReader& in, Config& out) {
    in.Required(FIELDS(out.rarityConfig, out.slotStats, out.designCost, out.jadeCost, out.pouchGemCost, out.pouchStats,
                       out.sellCompensation, out.heroModel, out.heroDisplay));
    // Each key adds exactly one icon, a default Sprite if the currency has none, so DesignIcons
    // keeps the order of DesignKeys.
    for (InventoryKey key : out.heroDisplay.DesignKeys)
        out.heroDisplay.DesignIcons.push_back(out.currencyConfig.GetSprite(key));
}

}  // namespace Brindlecove::Data
