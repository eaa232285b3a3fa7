/*
 * Switches page objects on and off and hands the shown one to the scroll view as its content. A
 * request for a currency selects the page first and only then starts the glide, because the glide
 * moves whatever content the scroll view holds at that moment. The current tab is remembered, so
 * selecting it again raises no event and leaves the page where it is.
 */
#include "managers/ShopTabManager.h"

namespace Brindlecove::Managers {

void ShopTabManager::SelectTab(ShopTab tab, bool fromButton) {
    if (tab == current) return;
    current = tab;
    OnTabChanged(tab, fromButton);
    ToggleMenuContent();
}

void ShopTabManager::ToggleMenuContent() {
    const Ref<SceneObject> shown = menuContents.at(EnumIndex(current));
    for (const auto& page : menuContents) page->SetActive(page == shown);
    shopScrollRect->content = shown;
    // The last page's glide must not carry over to this one.
    shopScrollRect->SetOffset(shopScrollRect->Offset());
}

bool ShopTabManager::Sells(InventoryKey key) {
    using enum InventoryKey;
    return key == Gems || key == AdsToken || key == BossKey || key == Energy;
}

void ShopTabManager::GoToSpecificCurrency(int currencyIndex) {
    Log::Info("GoToSpecificCurrency called with index: {}", currencyIndex);
    switch (const auto key = static_cast<InventoryKey>(currencyIndex)) {
        case InventoryKey::Gems: return SelectTab(ShopTab::Gems, false);
        case InventoryKey::AdsToken: return ShowPacksAt(0);
        case InventoryKey::BossKey: return ShowPacksAt(posYGuardianKey);
        case InventoryKey::Energy: return ShowPacksAt(posYEnergy);
        default: Log::Warning("No tab found for currency: {}", EnumName(key));
    }
}

void ShopTabManager::ShowPacksAt(float y) {
    SelectTab(ShopTab::Packs, false);
    // An older glide still running would pull against the new one.
    scrolling.Kill();
    scrolling = Tween::MoveLocalY(*shopScrollRect->content, y, 0.5f);
}

}  // namespace Brindlecove::Managers
