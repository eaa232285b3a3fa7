#pragma once

#include "core/Logger.h"
#include "ui/hero/GearView.h"

namespace Brindlecove::UI {

/// A spare piece of equipment in the hero's grid.
class InventoryItemCard : public Component {
public:
    /// Its place among the owned items, which is not its place in the grid.
    int InventoryIndex = 0;
    GearView gear;
    Event<int> OnInventoryCardClicked;

    void Setup(const Data::HeroItem& item) {
        if (!item.Slot()) Core::Logger::LogWarning("Unknown item ID " + item.ItemId);
        gear.Show(item.Slot(), item.Rarity);
    }
    void OnClick() { OnInventoryCardClicked(InventoryIndex); }
};

}  // namespace Brindlecove::UI
