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

private:
    void RefreshPage(int level) override;
    static void SetRow(const ItemRow& row, float percent, Data::AmountRange range);
};

}  // namespace Brindlecove::UI
