/*
 * Gives the offers their common steps: asking the store, crediting goods and showing them. An
 * offer passes its grant to AskStore, which runs it only on a confirmed purchase.
 */
#include "ui/shop/ShopOffer.h"

#include "core/WhileAlive.h"
#include "managers/CurrencyManager.h"
#include "platform/Services.h"
#include "ui/rewards/ShopRewardPopUp.h"

namespace Brindlecove::UI {

void ShopOffer::Grant(const Goods& goods) { RewardPopUp().Show(Credit(goods)); }

std::map<InventoryKey, int> ShopOffer::Credit(const Goods& goods) {
    std::map<InventoryKey, int> totals;
    // A currency listed twice is added twice but answered once: gems of 5 and 10 give a total of
    // 15.
    for (const auto& [key, amount] : goods) {
        Managers::CurrencyManager::Instance().AddCurrency(key, amount);
        totals[key] += amount;
    }
    return totals;
}

ShopRewardPopUp& ShopOffer::RewardPopUp() {
    if (!shopRewardPopUp) shopRewardPopUp = World::Get().Find<ShopRewardPopUp>(Among::All);
    return *shopRewardPopUp;
}

void ShopOffer::AskStore(const Platform::Product& product, std::function<void()> grant) {
    // A second request before the answer is dropped, together with its grant.
    if (std::exchange(awaitingStore, true)) return;
    const auto answer = [this, grant = std::move(grant)](bool purchased) {
        // Freed whatever the answer, so that a purchase not completed can be tried again.
        awaitingStore = false;
        // What the store sold may fill several records, which are saved as one.
        const Persistence::SaveUnit purchase;
        if (purchased) grant();
    };
    Platform::Services::Get().store.Purchase(product, Core::WhileAlive(*this, answer));
}

}  // namespace Brindlecove::UI
