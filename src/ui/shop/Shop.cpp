/*
 * Puts the current mega bundle on its card and lets the header's counters lead to the matching
 * shop page. The first frame sets up both; without a header only the shortcut is missing.
 */
#include "ui/shop/Shop.h"

#include "data/Config.h"
#include "data/Lookup.h"
#include "platform/Services.h"
#include "ui/footer/NavBarManager.h"
#include "ui/header/LobbyHeader.h"

namespace Brindlecove::UI {

void Shop::OnFirstFrame() {
    LoadMegaBundle();
    if (auto* header = World::Get().Find<LobbyHeader>(Among::All))
        header->OnCounterPressed.Subscribe(*this, &Shop::Visit);
}

void Shop::LoadMegaBundle() {
    // Tiers count from 1 and rows from 0: tier 3 asks for row 2, and a stored 0 or less for row 0.
    const int currentTier = std::max(Platform::Services::Get().preferences.GetInt(MegaBundleCard::kTierKey, 1), 1);
    megaBundleCard->UpdateBundleData(Data::NearestRow(Data::Config::Get().megaBundles, currentTier - 1));
}

void Shop::Visit(InventoryKey currency) {
    NavBarManager& bar = *World::Get().Find<NavBarManager>(Among::All);
    const bool isOpen = bar.GetRectButton(MenuTab::Shop)->Get<Button>()->IsUsable();
    // A press does nothing while the shop's tab cannot be used, or for a currency that is not
    // sold.
    if (!isOpen || !Managers::ShopTabManager::Sells(currency)) return;
    bar.SelectTab(MenuTab::Shop, false);
    tabs->GoToSpecificCurrency(EnumIndex(currency));
}

}  // namespace Brindlecove::UI
