/*
 * Changes the hero's slots, pouch and spare items in the live record, saves it and raises an event
 * for each change. EquipBest and SellDuplicates both rely on BestUpgrade, which says whether a
 * slot has a spare item rarer than the worn one. After a load, OnLoaded raises the same events for
 * the whole record, so listeners can build their view from them alone.
 */
#include "managers/HeroManager.h"

#include "data/Config.h"
#include "managers/AnalyticsManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::Managers {

using namespace Data;

void HeroManager::SetSlot(SlotType slot, HeroSlotData newData) {
    Data().Slot(slot) = newData;
    Save();
    OnSlotChanged(slot, newData);
}

void HeroManager::LevelUp(SlotType slot, int count) {
    if (count <= 0) return;
    // Raised on a copy, so that the record changes in SetSlot alone, together with the save and
    // the event.
    HeroSlotData raised = Data().Slot(slot);
    raised.Level += count;
    SetSlot(slot, raised);
    AnalyticsManager::Instance().LogItemUpgrade(EnumName(slot), raised.Level);
}

void HeroManager::SetPouchLevel(int newLevel) {
    Data().PouchLevel = newLevel;
    Save();
    OnPouchLevelChanged(newLevel);
    AnalyticsManager::Instance().LogItemUpgrade("Pouch", newLevel);
}

void HeroManager::AddItem(const HeroItem& item) {
    Data().OwnedItems.push_back(item);
    Save();
    OnItemAdded(std::ssize(Data().OwnedItems) - 1, Data().OwnedItems.back());
}

void HeroManager::SwapEquipment(SlotType slotType, int inventoryIndex) {
    // An index out of range throws here, before anything has changed.
    HeroItem& item = Data().OwnedItems.at(inventoryIndex);
    // Read before the next line overwrites the item with the rarity taken off the slot.
    const Rarity putOn = item.Rarity;
    item = HeroItem::Of(slotType, Data().Slot(slotType).Rarity);
    OnItemSwapped(inventoryIndex, item);
    Data().Slot(slotType).Rarity = putOn;
    OnSlotChanged(slotType, Data().Slot(slotType));
    Save();
}

void HeroManager::EquipBest() {
    const auto& items = Data().OwnedItems;
    for (SlotType slot : kEnumValues<SlotType>) {
        // A swap leaves the list's length and order as they are, and touches items of this slot
        // only, so the slots still to come are not affected.
        if (const auto best = BestUpgrade(slot))
            SwapEquipment(slot, std::ranges::find(items, HeroItem::Of(slot, *best)) - items.begin());
    }
}

HeroManager::SellResult HeroManager::SellDuplicates(const SellCompensationConfigSO& cfg, int gateLevel) {
    SellResult result;
    auto& items = Data().OwnedItems;
    for (SlotType slot : kEnumValues<SlotType>) {
        // The access creates the entry at 0, so a slot that sells nothing still has its design key
        // in the result.
        int& designs = result.DesignGained[DesignKeyOf(slot)];
        std::optional<Rarity> toKeep = BestUpgrade(slot);
        // Runs backwards, since erasing moves only later items, which have been seen already. A
        // listener that removes the same index from its own list at each event stays in step.
        for (int i = std::ssize(items) - 1; i >= 0; --i) {
            if (items[i].Slot() != slot) continue;
            const Rarity rarity = items[i].Rarity;
            // The first match from the end is kept and the wish then cleared, so of two equal best
            // items one is sold. Without an upgrade the optional is empty, matches no rarity, and
            // all of the slot's spares go.
            if (rarity == toKeep) {
                toKeep.reset();
                continue;
            }
            result.WhiteJadeGained += StatHandler::CalculateSellWhiteJade(slot, rarity, cfg, gateLevel);
            designs += StatHandler::CalculateSellDesign(rarity);
            items.erase(items.begin() + i);
            OnItemRemoved(i);
        }
    }
    Save();
    return result;
}

std::optional<Rarity> HeroManager::BestUpgrade(SlotType slot) const {
    const Rarity worn = Data().Slot(slot).Rarity;
    // Starting from the worn rarity means that an equal spare item is no upgrade.
    Rarity best = worn;
    for (const HeroItem& item : Data().OwnedItems) {
        if (item.Slot() == slot) best = std::max(best, item.Rarity);
    }
    return best > worn ? std::optional(best) : std::nullopt;
}

HeroData HeroManager::CreateFirst(const std::string& profileId) const {
    return Config::Get().defaultHero.CreateDefault(profileId);
}

void HeroManager::OnLoaded() {
    for (SlotType slot : kEnumValues<SlotType>) OnSlotChanged(slot, Data().Slot(slot));
    OnPouchLevelChanged(Data().PouchLevel);
    for (int i = 0; i < std::ssize(Data().OwnedItems); ++i) OnItemAdded(i, Data().OwnedItems[i]);
}

}  // namespace Brindlecove::Managers
