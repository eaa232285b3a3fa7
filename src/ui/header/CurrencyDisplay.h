#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// Keeps a label at the balance of one currency.
class CurrencyDisplay : public Component {
public:
    InventoryKey currencyKey{};
    /// Its own object's label when left unset.
    Ref<Label> textUI;
    int maxLength = 5;

    void UpdateText(int amount);
    void HandleCurrencyChanged(InventoryKey key, int newAmount);

    void OnEnabled() override;
};

}  // namespace Brindlecove::UI
