/*
 * Gives the pack through a daily claim in place of a sale. A press goes to `claim`, and its
 * OnClaimed event comes back to GiveRewardEnergy, so no gems are spent.
 */
#pragma once

#include "ui/shop/cards/CardButton.h"
#include "ui/shop/cards/DailyClaim.h"

namespace Brindlecove::UI {

/// The pack of energy that is given away each day.
class DailyFreeEnergyButton : public CardButton {
public:
    using CardButton::CardButton;

    Ref<DailyClaim> claim;

    void OnCreated() override { claim->OnClaimed.Subscribe(*this, &DailyFreeEnergyButton::GiveRewardEnergy); }

    void BuyPack() override { claim->Claim(); }

    void TryAd(bool success) { claim->TryAd(success); }

    void GiveRewardEnergy() {
        GiveReward();
        RefreshUI();
    }

    void RefreshUI() override {
        CardButton::RefreshUI();
        claim->RefreshUI();
    }
};

}  // namespace Brindlecove::UI
