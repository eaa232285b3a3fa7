#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"

namespace Brindlecove::Managers {

/// Turns the shop's three pages, which share one scroll view, and knows where each currency is sold.
class ShopTabManager : public Component {
public:
    /// The new tab, and whether its button chose it. Raised before the page is turned.
    Event<ShopTab, bool> OnTabChanged;

    /// By `ShopTab`.
    std::vector<Ref<SceneObject>> menuContents;
    Ref<ScrollView> shopScrollRect;
    /// How far down the Packs page those packs begin.
    float posYGuardianKey = 930, posYEnergy = 3390;

    void OnFirstFrame() override { SelectTab(ShopTab::Specials, false); }

    void SelectTab(ShopTab tab, bool fromButton);
    void ToggleMenuContent();
    static bool Sells(InventoryKey key);
    /// Opens the page that sells an `InventoryKey`, and scrolls to its packs.
    void GoToSpecificCurrency(int currencyIndex);

private:
    void ShowPacksAt(float y);

    ShopTab current = ShopTab::None;
    Tween scrolling;
};

}  // namespace Brindlecove::Managers
