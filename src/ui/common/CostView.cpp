#include "ui/common/CostView.h"

#include "data/Config.h"
#include "managers/CurrencyManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void CostView::Show(const UpgradePrice::Part& cost) {
    const int have = Managers::CurrencyManager::Instance().GetBalance(cost.currency);
    icon->SetSprite(Data::Config::Get().currencyConfig.GetSprite(cost.currency));
    costText->SetText(fmt::format("<color={}>{}</color><color=#FFFFFF> / {}</color>",
                                  have < cost.amount ? "#E74C3C" : "#FFFFFF", AmountText(have),
                                  AmountText(cost.amount)));
}

}  // namespace Brindlecove::UI
