/*
 * Builds, compares and mends the hero's record. `Record::FromJson` calls `Fit` before `Repair`,
 * and only what `Repair` changes counts as damage.
 */
#include "data/HeroData.h"

#include "data/Config.h"

namespace Brindlecove::Data {

HeroData::HeroData(std::string id, std::vector<HeroSlotData> slots, std::vector<HeroItem> items, int pouchLevel)
    : Record(std::move(id)), Slots(std::move(slots)), OwnedItems(std::move(items)), PouchLevel(pouchLevel) {}

bool HeroData::SameState(const HeroData& other) const {
    return OwnedItems == other.OwnedItems && Slots == other.Slots && PouchLevel == other.PouchLevel;
}

void HeroData::Fit() {
    const DefaultHeroDataSO& defaults = Config::Get().defaultHero;
    // Saved slots keep their values; missing ones are appended with the defaults and surplus ones
    // cut.
    Slots.resize(DefaultHeroDataSO::SlotCount, {defaults.DefaultSlotRarity, defaults.DefaultSlotLevel});
    if (PouchLevel < 1) PouchLevel = defaults.DefaultPouchLevel;
}

void HeroData::Repair() {
    for (HeroSlotData& slot : Slots) {
        slot.Rarity = std::clamp(slot.Rarity, Rarity::Common, Rarity::Mythical);
        slot.Level = std::clamp(slot.Level, 1, kMaxStoredLevel);
    }
    // A worn item's rarity of 5 is clamped to Mythical, but a spare with it is dropped, as is one
    // whose id names no slot.
    std::erase_if(OwnedItems, [](const HeroItem& item) { return !item.Slot() || !IsDefined(item.Rarity); });
    PouchLevel = std::min(PouchLevel, kMaxStoredLevel);
}

}  // namespace Brindlecove::Data
