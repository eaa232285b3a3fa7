#pragma once

#include "data/GlobalEnum.h"
#include "ui/shop/gates/ChanceTable.h"

namespace Brindlecove::UI {

/// The odds of each piece of equipment: a row for each rarity and a column for each slot.
class GateChancePopup : public ChanceTable {
public:
    struct RarityRow {
        Rarity rarity{};
        /// One for each of the gate's `typeChances`, in their order.
        std::vector<Ref<Label>> typePercents;
    };

    GateChancePopup();

    std::vector<RarityRow> rows;

    /// Without a level above 0, it opens at the gate's own.
    void Show(int startLevel) override;

private:
    void RefreshPage(int level) override;
};

}  // namespace Brindlecove::UI
