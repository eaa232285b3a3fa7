/*
 * Sells gems through the store and shows the double amount until the first purchase.
 */
#include "ui/shop/cards/GemButton.h"

#include "managers/AudioManager.h"
#include "managers/ShopManager.h"

namespace Brindlecove::UI {

using namespace Managers;

void GemButton::Purchase() {
    AskStore({gemSO.iapCode, gemSO.displayName, PriceText(gemSO.price)}, [this] { BuyGem(); });
}

void GemButton::BuyGem() {
    // Amount() asks whether the pack was bought before, so it is read ahead of reporting this
    // sale. A first pack of 100 gives 200, a later one 100.
    GiveGems(Amount());
    ShopManager::Instance().BuyGem(gemSO.iapCode);
    RefreshUI();
}

void GemButton::RefreshUI() {
    ShowPack(gemSO, Amount(), PriceText(gemSO.price));
    originalQuantity->SetText(AmountText(gemSO.quantity));
    firstTimeObject->SetActive(IsFirstTime());
    originalQtyObject->SetActive(IsFirstTime());
}

void GemButton::GiveGems(int amount) {
    Grant({{InventoryKey::Gems, amount}});
    AudioManager::Instance().PlaySFX(AudioKey::GemPurchased);
}

bool GemButton::IsFirstTime() const { return !ShopManager::Instance().HasBoughtGem(gemSO.iapCode); }

}  // namespace Brindlecove::UI
