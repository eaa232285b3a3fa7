/*
 * Shows the balance of one currency. OnEnabled reads it once by hand, because the listener only
 * hears of changes made after it was set.
 */
#include "ui/header/CurrencyDisplay.h"

#include "core/TextFormatter.h"
#include "managers/CurrencyManager.h"

namespace Brindlecove::UI {

void CurrencyDisplay::OnEnabled() {
    if (!textUI) textUI = Object().Get<Label>();
    auto& currency = Managers::CurrencyManager::Instance();
    currency.OnCurrencyChanged.Listen(*this, &CurrencyDisplay::HandleCurrencyChanged);
    UpdateText(currency.GetBalance(currencyKey));
}

void CurrencyDisplay::UpdateText(int amount) { textUI->SetText(Core::TextFormatter::FormatNumber(amount, maxLength)); }

// The event names whichever currency changed, so the others must be filtered out here.
void CurrencyDisplay::HandleCurrencyChanged(InventoryKey key, int newAmount) {
    if (key == currencyKey) UpdateText(newAmount);
}

}  // namespace Brindlecove::UI
