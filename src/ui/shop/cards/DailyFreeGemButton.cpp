/*
 * Pays out the daily gems once `claim` reports success, and tells listeners when availability
 * changes.
 */
#include "ui/shop/cards/DailyFreeGemButton.h"

namespace Brindlecove::UI {

void DailyFreeGemButton::BuyGem() {
    GiveGems(gemSO.quantity);
    RefreshUI();
}

void DailyFreeGemButton::RefreshUI() {
    ShowPack(gemSO, gemSO.quantity, {});
    claim->RefreshUI();
    const bool available = claim->IsAvailable();
    // The new value is stored before the event, so listeners that ask IsClaimAvailable get it.
    if (std::exchange(isAvailable, available) != available) AvailabilityChanged(available);
}

}  // namespace Brindlecove::UI
