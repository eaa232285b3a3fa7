#pragma once

#include "ui/shop/gates/GateChancePopup.h"
#include "ui/shop/gates/GateRewardsPopup.h"
#include "ui/shop/gates/GateScreen.h"

namespace Brindlecove::UI {

/// The gate that gives the hero's equipment: one piece or ten for gems, or three for an ad.
class GateDisplayManager : public GateScreen {
public:
    GateDisplayManager();

    Ref<Button> summon3xButton;
    Ref<Label> adsCountText;
    Ref<GateChancePopup> gateChancePopup;
    Ref<GateRewardsPopup> rewardsPopup;

    void OnEnabled() override;

    void UpdateGateUI(int level, int summonCount) override;
    void HandleGateSummoned(const std::vector<Data::HeroItem>& items);
    void ShowChancePopUp();

private:
    void ShowAdChances();
};

}  // namespace Brindlecove::UI
