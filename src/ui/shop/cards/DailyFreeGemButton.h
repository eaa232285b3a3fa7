#pragma once

#include "ui/shop/cards/DailyClaim.h"
#include "ui/shop/cards/GemButton.h"

namespace Brindlecove::UI {

/// The handful of gems that is given away each day. It is never doubled, and the shop's notice dots follow it.
class DailyFreeGemButton : public GemButton {
public:
    using GemButton::GemButton;

    /// Whether a free or an ad claim is left.
    Event<bool> AvailabilityChanged;

    Ref<DailyClaim> claim;

    void OnCreated() override { claim->OnClaimed.Subscribe(*this, &DailyFreeGemButton::BuyGem); }

    bool IsClaimAvailable() const { return isAvailable; }
    void ClaimAd() { claim->Claim(); }
    void TryAd(bool success) { claim->TryAd(success); }
    void BuyGem() override;
    void RefreshUI() override;

private:
    bool isAvailable = false;
};

}  // namespace Brindlecove::UI
