/*
 * Sells the duplicates, credits the proceeds, rebuilds the grid and only then opens to show the
 * result. Calling Show is itself the sale; nothing is asked first.
 */
#include "ui/hero/SellPopupController.h"

#include "managers/AudioManager.h"
#include "managers/CurrencyManager.h"
#include "managers/HeroManager.h"
#include "ui/hero/HeroDisplayManager.h"

namespace Brindlecove::UI {

using namespace Managers;

void SellPopupController::Show(const Data::SellCompensationConfigSO& cfg, int gateLevel) {
    // The items go and their price comes in one save.
    const Persistence::SaveUnit sale;
    auto [whiteJade, gains] = HeroManager::Instance().SellDuplicates(cfg, gateLevel);
    // White jade joins the designs so that one loop can pay and show them all.
    gains[InventoryKey::WhiteJade] = whiteJade;
    if (std::ranges::all_of(gains, [](const auto& gain) { return gain.second == 0; })) return;

    for (const auto& [currency, amount] : gains) {
        if (amount > 0) CurrencyManager::Instance().AddCurrency(currency, amount);
        // A zero is not credited but still reaches its card, clearing a count left from an earlier
        // sale.
        cards.at(currency)->SetCount(amount);
    }
    heroDisplayManager->RefreshAllItems();
    AudioManager::Instance().PlaySFX(AudioKey::CurrencyPurchased);
    Open();
}

}  // namespace Brindlecove::UI
