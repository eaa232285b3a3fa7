#pragma once

#include "ui/shop/gates/GateScreen.h"
#include "ui/shop/gates/ResourceGateChancePopup.h"
#include "ui/shop/gates/ResourceGateRewardsPopup.h"

namespace Brindlecove::UI {

/// The gate that gives what upgrades are paid with: scrolls, white jade and seals.
class ResourceGateDisplayManager : public GateScreen {
public:
    ResourceGateDisplayManager();

    Ref<ResourceGateChancePopup> gateChancePopup;
    Ref<ResourceGateRewardsPopup> rewardsPopup;

    void OnEnabled() override;

    void HandleGateSummoned(const std::vector<ResourceGateRewardsPopup::ResourceRoll>& rewards) {
        BeginReveal(*rewardsPopup, rewardsPopup->Show(rewards));
    }
    void ShowChancePopUp();
};

}  // namespace Brindlecove::UI
