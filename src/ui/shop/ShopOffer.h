#pragma once

#include <map>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "platform/Store.h"

namespace Brindlecove::UI {

class ShopRewardPopUp;

/// Anything on sale. It hands its goods over before it shows them, so that no interruption can lose them, and takes one
/// purchase at a time to the store.
class ShopOffer : public Component {
public:
    /// A store price as the cards write it.
    static std::string PriceText(int price) { return fmt::format("${}", price); }

protected:
    using Goods = std::vector<std::pair<InventoryKey, int>>;

    /// Credits the goods in their order, and answers the total of each currency.
    static std::map<InventoryKey, int> Credit(const Goods& goods);
    /// Credits them and shows them.
    void Grant(const Goods& goods);
    ShopRewardPopUp& RewardPopUp();

    /// Calls `grant` once if the player confirms.
    void AskStore(const Platform::Product& product, std::function<void()> grant);

private:
    Ref<ShopRewardPopUp> shopRewardPopUp;
    bool awaitingStore = false;
};

}  // namespace Brindlecove::UI
