#include "ui/shop/gates/ResourceGateChancePopup.h"

#include "data/Config.h"

namespace Brindlecove::UI {

ResourceGateChancePopup::ResourceGateChancePopup() : ChanceTable(Data::Config::Get().resourceGate.maxLevel) {}

void ResourceGateChancePopup::RefreshPage(int level) {
    const auto& odds = Data::Config::Get().resourceGate.levels[level - 1];
    SetRow(scrollRow, odds.scrollPercent, odds.scrollAmountRange);
    SetRow(whiteJadeRow, odds.whiteJadePercent, odds.whiteJadeAmountRange);
    SetRow(sealsRow, odds.sealPercent, odds.sealAmountRange);
}

void ResourceGateChancePopup::SetRow(const ItemRow& row, float percent, Data::AmountRange range) {
    row.percentText->SetText(PercentText(percent, 1));
    const int least = std::max(0, std::min(range.min, range.max));
    row.quantityText->SetText(least < range.max ? fmt::format("{}~{}x", least, range.max) : fmt::format("{}x", least));
}

}  // namespace Brindlecove::UI
