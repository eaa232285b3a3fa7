#pragma once

#include "ui/hero/DesignSlotCard.h"
#include "ui/hero/EquipPopup.h"
#include "ui/hero/HeroDetailPanel.h"
#include "ui/hero/InventoryItemCard.h"
#include "ui/hero/PouchDetailPanel.h"
#include "ui/hero/SellPopupController.h"
#include "ui/hero/SlotCard.h"

namespace Brindlecove::UI {

/// The Hero tab: what the Monkey King wears, how strong it makes him, and the grid of all that he has spare.
class HeroDisplayManager : public Component {
public:
    enum class SortMode { Type, Quality };

    /// Both by `SlotType`.
    std::array<Ref<SlotCard>, kEnumCount<SlotType>> slotCards;
    std::array<Ref<DesignSlotCard>, kEnumCount<SlotType>> designSlotCards;
    Ref<SceneObject> designParent, pouchUpArrow;
    Ref<Label> atkText, hpText, sortButtonText;

    Ref<SceneObject> inventoryParent, emptyNote;
    Builder buildItemCard;

    Ref<HeroDetailPanel> heroDetailPanel;
    Ref<PouchDetailPanel> pouchDetailPanel;
    Ref<EquipPopup> equipPopup;
    Ref<SellPopupController> sellPopup;
    int defaultGateLevel = 1;

    void ShowDetail(SlotType slot) { heroDetailPanel->ShowDetail(slot); }
    void ShowPouchDetail() { pouchDetailPanel->Show(); }
    void OnSortButtonClicked();
    void OnEquipBestClicked();
    void OnSellDuplicatesClicked();

    void UpdateTotalStats();
    /// Builds the grid anew, in Type order.
    void RefreshAllItems();

    // For debugging.
    InventoryKey currencyToAdd{};
    int numberToAdd = 0;
    void AddCurrency();
    void AddRandomItem();

    void OnEnabled() override;

private:
    void RefreshEquippedSlots();
    /// The design counters and the upgrade arrows.
    void RefreshBalances();

    void AddCard(int index, const Data::HeroItem& item);
    void RemoveCard(int index);
    void SortInventory(SortMode mode);
    void HandleInventoryCardClicked(int index);

    /// In the order of the owned items. The grid's children are in the order shown.
    std::vector<Ref<InventoryItemCard>> inventoryCards;
    SortMode currentSort = SortMode::Type;
};

}  // namespace Brindlecove::UI
