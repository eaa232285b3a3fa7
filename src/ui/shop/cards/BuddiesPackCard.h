#pragma once

#include "data/ShopConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/common/Dialog.h"
#include "ui/shop/ShopOffer.h"

namespace Brindlecove::UI {

/// A pack for training the buddies, bought with gems: scrolls, and seals whose kinds are drawn one by one.
class BuddiesPackCard : public ShopOffer {
public:
    Ref<Image> bundleIcon, bundleBackground;
    Ref<Label> bundleNameTxt, bundlePriceTxt, scrollCountTxt, sealCountTxt;
    /// Closed after a purchase, to make way for the reward.
    Ref<Dialog> buddyPopup;

    void SetupBuddiesPack(const Data::BuddyBundleConfigSO& data);
    void PurchaseBuddiesPack();
    void BuyBuddiesPack();

private:
    const Data::BuddyBundleConfigSO* pack = nullptr;
};

}  // namespace Brindlecove::UI
