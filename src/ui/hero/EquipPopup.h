#pragma once

#include "engine/ui/Label.h"
#include "ui/common/Dialog.h"
#include "ui/hero/GearView.h"

namespace Brindlecove::UI {

/// Holds a spare item up against the one that the hero wears, and swaps them if the player likes.
class EquipPopup : public Dialog {
public:
    struct Side {
        GearView gear;
        Ref<Label> name, level, statLabel, stat;

        void Show(SlotType slot, Data::HeroSlotData shown) const;
    };

    Side current, tapped;
    Ref<Image> arrowImage;
    Sprite arrowUpSprite, arrowDownSprite;

    void Show(SlotType slot, int index, const Data::HeroItem& pressedItem);
    void ConfirmSwap();

private:
    SlotType slotType{};
    int inventoryIndex = 0;
};

}  // namespace Brindlecove::UI
