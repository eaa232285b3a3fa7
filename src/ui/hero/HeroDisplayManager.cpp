/*
 * Draws the hero's equipped slots, totals, upgrade arrows and grid of spare items, once when
 * enabled and then as the managers' events arrive. Handlers such as OnEquipBestClicked therefore
 * only call the manager and leave the drawing to those events. The list inventoryCards matches the
 * owned items index for index, while the order on screen lives in the sibling indices alone;
 * adding, removing and sorting all rely on keeping the two apart.
 */
#include "ui/hero/HeroDisplayManager.h"

#include "managers/CurrencyManager.h"
#include "ui/hero/Gear.h"

namespace Brindlecove::UI {

using namespace Managers;

namespace {

const std::vector<Data::HeroItem>& OwnedItems() { return HeroManager::Instance().Data().OwnedItems; }

/// The rarest come first, and an item of no known slot after the four slots.
std::pair<int, int> SortKey(const Data::HeroItem& item, HeroDisplayManager::SortMode mode) {
    // Rarity is negated so that an ascending sort puts the highest first: in Type order, slot 2
    // with rarity 3 gives (2, -3) and precedes (2, -1). An unknown slot gets the slot count, one
    // past the last real index.
    const int slot = item.Slot() ? EnumIndex(*item.Slot()) : kEnumCount<SlotType>, rarity = -EnumIndex(item.Rarity);
    return mode == HeroDisplayManager::SortMode::Type ? std::pair(slot, rarity) : std::pair(rarity, slot);
}

}  // namespace

void HeroDisplayManager::OnEnabled() {
    HeroManager& hero = HeroManager::Instance();
    CurrencyManager::Instance().OnCurrencyChanged.Listen(*this, &HeroDisplayManager::RefreshBalances);
    // The price is paid before the level rises, so the arrows must follow both.
    hero.OnPouchLevelChanged.Listen(*this, &HeroDisplayManager::RefreshBalances);
    hero.OnSlotChanged.Listen(*this, &HeroDisplayManager::RefreshEquippedSlots);
    hero.OnItemAdded.Listen(*this, &HeroDisplayManager::AddCard);
    hero.OnItemRemoved.Listen(*this, &HeroDisplayManager::RemoveCard);
    // A swapped item keeps its index and its card, so only the picture is redone. The grid is not
    // sorted again.
    hero.OnItemSwapped.Listen(*this,
                              [this](int index, const Data::HeroItem& item) { inventoryCards.at(index)->Setup(item); });
    for (const auto& card : slotCards) card->OnSlotClicked.Listen(*this, &HeroDisplayManager::ShowDetail);
    RefreshAllItems();
    RefreshEquippedSlots();
}

// Ends with the balances because each slot's arrow depends on the level just drawn.
void HeroDisplayManager::RefreshEquippedSlots() {
    for (const auto& card : slotCards) card->Setup(Worn(card->slotType));
    UpdateTotalStats();
    RefreshBalances();
}

// ATK is the Rod's stat alone, and HP adds Crown and Body, so 30 and 50 show as 80. The Gourd
// enters neither total.
void HeroDisplayManager::UpdateTotalStats() {
    const auto stat = [](SlotType slot) { return GearStat(slot, Worn(slot)); };
    atkText->SetText(StatText(stat(SlotType::Rod)));
    hpText->SetText(StatText(stat(SlotType::Crown) + stat(SlotType::Body)));
}

// Both card arrays are indexed by the slot's enum value. The row of designs is hidden only when
// all its counts are zero.
void HeroDisplayManager::RefreshBalances() {
    bool anyDesigns = false;
    for (SlotType slot : kEnumValues<SlotType>) {
        const int designs = CurrencyManager::Instance().GetBalance(DesignKeyOf(slot));
        anyDesigns |= designs > 0;
        designSlotCards[EnumIndex(slot)]->SetCount(designs);
        slotCards[EnumIndex(slot)]->ShowArrow(UpgradePrice::OfSlot(slot, Worn(slot).Level).IsAffordable());
    }
    designParent->SetActive(anyDesigns);
    pouchUpArrow->SetActive(UpgradePrice::OfPouch(HeroManager::Instance().Data().PouchLevel).IsAffordable());
}

// Cards are removed from the back, so none of those left needs a new number. They are then rebuilt
// in owned order and sorted last, since the sort looks each item up by its card's index.
void HeroDisplayManager::RefreshAllItems() {
    while (!inventoryCards.empty()) RemoveCard(std::ssize(inventoryCards) - 1);
    for (int index = 0; const Data::HeroItem& item : OwnedItems()) AddCard(index++, item);
    SortInventory(SortMode::Type);
}

// The card goes to the back of the list, so the index must equal the list's present size. It also
// stays unsorted until the next sort.
void HeroDisplayManager::AddCard(int index, const Data::HeroItem& item) {
    auto& card =
        *inventoryParent->Instantiate({fmt::format("Hero.Item{}", index), buildItemCard}).Get<InventoryItemCard>();
    card.InventoryIndex = index;
    card.Setup(item);
    card.OnInventoryCardClicked.Subscribe(*this, &HeroDisplayManager::HandleInventoryCardClicked);
    inventoryCards.emplace_back(card);
    emptyNote->SetActive(false);
}

void HeroDisplayManager::RemoveCard(int index) {
    SceneObject& card = inventoryCards.at(index)->Object();
    card.SetActive(false);
    card.Destroy();
    inventoryCards.erase(inventoryCards.begin() + index);
    // Later cards move down one with their items: removing index 2 of five turns 3 and 4 into 2
    // and 3. Without this a click would open the wrong item.
    for (int i = index; i < std::ssize(inventoryCards); ++i) inventoryCards[i]->InventoryIndex = i;
    emptyNote->SetActive(inventoryCards.empty());
}

void HeroDisplayManager::SortInventory(SortMode mode) {
    currentSort = mode;
    sortButtonText->SetText(mode == SortMode::Type ? "Type" : "Quality");
    // A copy is sorted, because the list itself must stay in the order of the owned items. The
    // stable sort leaves equal items in that order too.
    auto sorted = inventoryCards;
    std::ranges::stable_sort(sorted, {}, [&items = OwnedItems(), mode](const auto& card) {
        return SortKey(items[card->InventoryIndex], mode);
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(i);
}

// An item of unknown slot has nothing to be compared with, so its click is ignored.
void HeroDisplayManager::HandleInventoryCardClicked(int index) {
    const Data::HeroItem& item = OwnedItems().at(index);
    if (const auto slot = item.Slot()) equipPopup->Show(*slot, index, item);
}

void HeroDisplayManager::OnSortButtonClicked() {
    SortInventory(currentSort == SortMode::Type ? SortMode::Quality : SortMode::Type);
}

void HeroDisplayManager::OnEquipBestClicked() { HeroManager::Instance().EquipBest(); }

void HeroDisplayManager::OnSellDuplicatesClicked() {
    sellPopup->Show(Data::Config::Get().sellCompensation, defaultGateLevel);
}

void HeroDisplayManager::AddCurrency() { CurrencyManager::Instance().AddCurrency(currencyToAdd, numberToAdd); }

// The new card arrives through OnItemAdded, as for any other item added.
void HeroDisplayManager::AddRandomItem() {
    const SlotType slot = Random::Pick(kEnumValues<SlotType>);
    const auto item = Data::HeroItem::Of(slot, Random::Pick(kEnumValues<Rarity>));
    HeroManager::Instance().AddItem(item);
    Log::Info("[Debug] Added item: {} ({})", item.ItemId, EnumName(item.Rarity));
}

}  // namespace Brindlecove::UI
