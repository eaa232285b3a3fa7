/*
 * Sells a pack for gems, or tells the player how many are lacking. The daily energy card overrides
 * BuyPack and shares only GiveReward and the drawing.
 */
#include "ui/shop/cards/CardButton.h"

#include "core/Rounding.h"
#include "managers/AnalyticsManager.h"
#include "managers/AudioManager.h"
#include "managers/CurrencyManager.h"

namespace Brindlecove::UI {

using namespace Managers;

void CardButton::SetPack(const Data::PackSO& pack) {
    so = &pack;
    RefreshUI();
}

bool CardButton::Affordable() const {
    return CurrencyManager::Instance().GetBalance(InventoryKey::Gems) >= so->gemPrice;
}

void CardButton::BuyPack() {
    auto& currency = CurrencyManager::Instance();
    if (!Affordable()) {
        const double gems = currency.GetBalance(InventoryKey::Gems);
        // With a price of 100 and a balance of 40, the popup is given 60.
        return notEnoughGemPopUp->ShowPopUp(Core::TruncateToInt(so->gemPrice - gems));
    }
    const Persistence::SaveUnit purchase;
    // The reward follows whatever this call returns, so the check above has to come first.
    currency.SpendCurrency(InventoryKey::Gems, so->gemPrice, purchase);
    GiveReward();
    // Packs are reported by their size, not by their price in gems.
    AnalyticsManager::Instance().LogShopBuyItem(so->displayName, so->quantity);
}

void CardButton::GiveReward() {
    Grant({{so->itemType, so->quantity}});
    AudioManager::Instance().PlaySFX(AudioKey::CurrencyPurchased);
}

}  // namespace Brindlecove::UI
