#pragma once

#include <map>

#include "data/EquipmentConfig.h"
#include "ui/common/Dialog.h"
#include "ui/hero/DesignSlotCard.h"

namespace Brindlecove::UI {

class HeroDisplayManager;

/// Sells the spare items that the hero has no use for, and shows what they brought.
class SellPopupController : public Dialog {
public:
    Ref<HeroDisplayManager> heroDisplayManager;
    /// White jade and the four designs.
    std::map<InventoryKey, Ref<DesignSlotCard>> cards;

    /// Stays hidden when there is nothing to sell.
    void Show(const Data::SellCompensationConfigSO& cfg, int gateLevel);
};

}  // namespace Brindlecove::UI
