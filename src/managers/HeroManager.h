#pragma once

#include <map>

#include "data/EquipmentConfig.h"
#include "data/HeroData.h"
#include "managers/DomainManager.h"

namespace Brindlecove::Managers {

/// The hero's four equipment slots, his spare items and his coin pouch. It checks no costs: a screen pays first, and
/// credits what a sale brings.
class HeroManager : public DomainManager<HeroManager, Data::HeroData> {
public:
    static constexpr const char* kProfileId = "HeroDataSave";

    struct SellResult {
        int WhiteJadeGained = 0;
        /// Holds all four design keys.
        std::map<InventoryKey, int> DesignGained;
    };

    Event<SlotType, Data::HeroSlotData> OnSlotChanged;
    Event<int> OnPouchLevelChanged;
    // These carry an index into the owned items.
    Event<int, Data::HeroItem> OnItemAdded;
    Event<int> OnItemRemoved;
    Event<int, Data::HeroItem> OnItemSwapped;

    void SetSlot(SlotType slot, Data::HeroSlotData newData);
    void LevelUp(SlotType slot, int count = 1);
    void SetPouchLevel(int newLevel);
    void AddItem(const Data::HeroItem& item);

    /// The slot and the item trade rarities; the slot keeps its level.
    void SwapEquipment(SlotType slotType, int inventoryIndex);
    /// Puts on, in each slot, the first of the rarest spare items, if it beats what is worn.
    void EquipBest();
    /// Sells every spare item but, for each slot, one that beats what is worn.
    SellResult SellDuplicates(const Data::SellCompensationConfigSO& cfg, int gateLevel);

private:
    Data::HeroData CreateFirst(const std::string& profileId) const override;
    void OnLoaded() override;

    /// The highest rarity among a slot's spare items, if it beats what is worn.
    std::optional<Rarity> BestUpgrade(SlotType slot) const;
};

}  // namespace Brindlecove::Managers
