/*
 * Connects the resource gate's widgets to the shop manager: clicks ask it to summon, and its
 * events come back to redraw the level or start the reveal.
 */
#include "ui/shop/gates/ResourceGateDisplayManager.h"

#include "data/Config.h"

namespace Brindlecove::UI {

using Managers::ShopManager;

ResourceGateDisplayManager::ResourceGateDisplayManager() : GateScreen(Data::Config::Get().resourceGate) {}

void ResourceGateDisplayManager::OnEnabled() {
    GateScreen::OnEnabled();
    ShopManager& shop = ShopManager::Instance();
    shop.OnResourceGateProgressChanged.Listen(*this, &GateScreen::UpdateGateUI);
    shop.OnResourceGateSummoned.Listen(*this, &ResourceGateDisplayManager::HandleGateSummoned);
    summon1xButton->OnClick.Listen(*this, [&shop] { shop.ResourceSummon1x(); });
    summon10xButton->OnClick.Listen(*this, [&shop] { shop.ResourceSummon10x(); });
    // Draws the current state at once, since the listeners above only hear of later changes.
    UpdateGateUI(shop.Data().resourceGateLevel, shop.Data().resourceSummonCount);
}

void ResourceGateDisplayManager::ShowChancePopUp() {
    // Opens the table at the level the gate has now.
    gateChancePopup->Show(ShopManager::Instance().Data().resourceGateLevel);
}

}  // namespace Brindlecove::UI
