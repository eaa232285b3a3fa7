/*
 * Writes one part of a price beside the balance read at the time of the call, so it must be shown
 * again after the balance changes.
 */
#include "ui/common/CostView.h"

#include "data/Config.h"
#include "managers/CurrencyManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void CostView::Show(const UpgradePrice::Part& cost) {
    icon->SetSprite(Data::Config::Get().currencyConfig.GetSprite(cost.currency));
    SetCostText(Managers::CurrencyManager::Instance().GetBalance(cost.currency), cost.amount);
}

// Having exactly enough counts as covered: 50 / 50 stays white, while 49 / 50 turns the first
// number red.
void CostView::SetCostText(int have, int need) {
    costText->SetText(fmt::format("<color={}>{}</color><color=#FFFFFF> / {}</color>",
                                  have < need ? "#E74C3C" : "#FFFFFF", AmountText(have), AmountText(need)));
}

}  // namespace Brindlecove::UI
