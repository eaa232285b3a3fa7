/*
 * Compares a spare item with the worn one and swaps them on request. Show keeps the slot and index
 * that ConfirmSwap later uses, so the index must still mean the same item by then.
 */
#include "ui/hero/EquipPopup.h"

#include "managers/AudioManager.h"
#include "ui/common/LobbyText.h"
#include "ui/hero/Gear.h"

namespace Brindlecove::UI {

void EquipPopup::Side::Show(SlotType slot, Data::HeroSlotData shown) const {
    gear.Show(slot, shown.Rarity);
    name->SetText(GearName(slot, shown.Rarity));
    level->SetText(std::to_string(shown.Level));
    statLabel->SetText(GearStatName(slot));
    stat->SetText(StatText(GearStat(slot, shown)));
}

void EquipPopup::Show(SlotType slot, int index, const Data::HeroItem& pressedItem) {
    slotType = slot;
    inventoryIndex = index;
    // The offered item is measured at the worn item's level: against a level 12 piece it too is
    // shown at 12, and only rarity makes the difference.
    const Data::HeroSlotData worn = Worn(slot), offered{pressedItem.Rarity, worn.Level};
    current.Show(slot, worn);
    tapped.Show(slot, offered);

    const float gain = GearStat(slot, offered) - GearStat(slot, worn);
    arrowImage->SetSprite(gain > 0 ? arrowUpSprite : arrowDownSprite);
    // With no gain either way the arrow is hidden, whichever sprite it was just given.
    arrowImage->Object().SetActive(gain != 0);
    Open();
}

void EquipPopup::ConfirmSwap() {
    if (!IsOpen()) return;
    Hide();
    Managers::HeroManager::Instance().SwapEquipment(slotType, inventoryIndex);
    Managers::AudioManager::Instance().PlaySFX(AudioKey::ConfirmPositive);
}

}  // namespace Brindlecove::UI
