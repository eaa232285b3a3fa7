#pragma once

#include "data/Config.h"
#include "ui/common/Dialog.h"
#include "ui/shop/cards/BuddiesPackCard.h"

namespace Brindlecove::UI {

/// The packs of seals and scrolls that gems can buy, offered where they are needed.
class BuddyPackPopup : public Dialog {
public:
    /// One for each of the configured bundles, in their order.
    std::vector<Ref<BuddiesPackCard>> buddiesPackCards;

    void OnCreated() override {
        for (std::size_t i = 0; i < buddiesPackCards.size(); ++i)
            buddiesPackCards[i]->SetupBuddiesPack(Data::Config::Get().buddyBundles[i]);
    }

    void ShowBuddyPack() { Open(); }
    void HideBuddyPack() { Hide(); }
};

}  // namespace Brindlecove::UI
