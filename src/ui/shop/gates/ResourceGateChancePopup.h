#pragma once

#include "data/ShopConfig.h"
#include "ui/shop/gates/ChanceTable.h"

namespace Brindlecove::UI {

/// The odds of scrolls, white jade and seals, and how many of each one summon gives.
class ResourceGateChancePopup : public ChanceTable {
public:
    struct ItemRow {
        Ref<Label> percentText, quantityText;
    };

    ResourceGateChancePopup();

    ItemRow scrollRow, whiteJadeRow, sealsRow;

    static void SetPercent(const ItemRow& row, float percent) { row.percentText->SetText(PercentText(percent, 1)); }
    static void SetQuantity(const ItemRow& row, Data::AmountRange range);

private:
    void RefreshPage(int level) override;
};

}  // namespace Brindlecove::UI
