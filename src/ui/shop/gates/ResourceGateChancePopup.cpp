/*
 * Fills the three rows of the odds table with the chances and amounts for the level the table is
 * turned to.
 */
#include "ui/shop/gates/ResourceGateChancePopup.h"

#include "data/Config.h"

namespace Brindlecove::UI {

ResourceGateChancePopup::ResourceGateChancePopup() : ChanceTable(Data::Config::Get().resourceGate.maxLevel) {}

void ResourceGateChancePopup::RefreshPage(int level) {
    // Levels count from 1, so level 1 reads entry 0; a level of 0 would read before the start.
    const auto& odds = Data::Config::Get().resourceGate.levels[level - 1];
    SetPercent(scrollRow, odds.scrollPercent);
    SetPercent(whiteJadeRow, odds.whiteJadePercent);
    SetPercent(sealsRow, odds.sealPercent);
    SetQuantity(scrollRow, odds.scrollAmountRange);
    SetQuantity(whiteJadeRow, odds.whiteJadeAmountRange);
    SetQuantity(sealsRow, odds.sealAmountRange);
}

void ResourceGateChancePopup::SetQuantity(const ItemRow& row, Data::AmountRange range) {
    // {2, 5} reads "2~5x", {-2, 4} reads "0~4x", and a reversed {5, 3} collapses to "3x".
    const int least = std::max(0, std::min(range.min, range.max));
    row.quantityText->SetText(least < range.max ? fmt::format("{}~{}x", least, range.max) : fmt::format("{}x", least));
}

}  // namespace Brindlecove::UI
