#pragma once

#include "managers/ShopTabManager.h"
#include "ui/shop/bundles/MegaBundleCard.h"

namespace Brindlecove::UI {

/// Opens the shop for business: it puts out the tier of the mega bundle that the player has reached, and lets the
/// header's counters lead to where their currency is sold.
class Shop : public Component {
public:
    Ref<MegaBundleCard> megaBundleCard;
    Ref<Managers::ShopTabManager> tabs;

    void OnFirstFrame() override;
    void LoadMegaBundle();

private:
    void Visit(InventoryKey currency);
};

}  // namespace Brindlecove::UI
