#include "ui/ads/UseAdsTokenConfirmationPopUp.h"

#include "managers/AdManager.h"
#include "managers/CurrencyManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void UseAdsTokenConfirmationPopUp::OnEnabled() {
    const int tokens = Managers::CurrencyManager::Instance().GetBalance(InventoryKey::AdsToken);
    adsTokenLeftText->SetText("Ads Token Left: " + AmountText(tokens));
}

void UseAdsTokenConfirmationPopUp::Answer(bool useAds) {
    // The overlay's pause ends first, so that the reward finds the game at the pace at which it was asked for.
    overlay->SetActive(false);
    Managers::AdManager::Instance().HandleTokenChoice(useAds, isAlwaysUsingToken);
}

}  // namespace Brindlecove::UI
