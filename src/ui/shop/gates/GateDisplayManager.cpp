/*
 * Joins the equipment gate's screen to ShopManager. The buttons only ask for a summon: the items
 * come back through OnGateSummoned, which starts the reveal, and progress through
 * OnGateProgressChanged, which redraws the level and the ad count.
 */
#include "ui/shop/gates/GateDisplayManager.h"

#include "core/Logger.h"
#include "data/Config.h"
#include "managers/ShopManager.h"

namespace Brindlecove::UI {

using Managers::ShopManager;

GateDisplayManager::GateDisplayManager() : GateScreen(Data::Config::Get().gate) {}

void GateDisplayManager::OnEnabled() {
    GateScreen::OnEnabled();
    ShopManager& shop = ShopManager::Instance();
    shop.OnGateProgressChanged.Listen(*this, &GateDisplayManager::UpdateGateUI);
    shop.OnGateSummoned.Listen(*this, &GateDisplayManager::HandleGateSummoned);
    // The capture refers to the manager itself and not to the local name, so it stays good after
    // this method ends.
    summon1xButton->OnClick.Listen(*this, [&shop] { shop.Summon1x(); });
    summon10xButton->OnClick.Listen(*this, [&shop] { shop.Summon10x(); });
    summon3xButton->OnClick.Listen(*this, [this, &shop] {
        shop.AdSummon();
        ShowAdChances();  // The chance is gone even if the ad fails.
    });
    // The event tells of changes only, so the present state is drawn once by hand.
    UpdateGateUI(shop.Data().gateLevel, shop.Data().summonCount);
}

void GateDisplayManager::UpdateGateUI(int level, int summonCount) {
    GateScreen::UpdateGateUI(level, summonCount);
    ShowAdChances();
}

void GateDisplayManager::ShowAdChances() {
    adsCountText->SetText(fmt::format("{}/3", ShopManager::Instance().GetAdsChanceLeftSummon()));
}

void GateDisplayManager::HandleGateSummoned(const std::vector<Data::HeroItem>& items) {
    for (const auto& item : items) Core::Logger::Log(fmt::format("Summoned {} {}", EnumName(item.Rarity), item.ItemId));
    BeginReveal(*rewardsPopup, rewardsPopup->Show(items));
}

// Any level not above 0 makes the popup look up the gate's current one.
void GateDisplayManager::ShowChancePopUp() { gateChancePopup->Show(-1); }

}  // namespace Brindlecove::UI
