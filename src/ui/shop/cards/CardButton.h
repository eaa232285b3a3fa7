#pragma once

#include "data/ShopConfig.h"
#include "ui/shop/NotEnoughGemPopUp.h"
#include "ui/shop/cards/ShopCard.h"

namespace Brindlecove::UI {

/// A pack of ads tokens, boss keys or energy, bought with gems.
class CardButton : public ShopCard {
public:
    explicit CardButton(const Data::PackSO& pack) : so(&pack) {}

    Ref<NotEnoughGemPopUp> notEnoughGemPopUp;

    void SetPack(const Data::PackSO& pack);
    bool Affordable() const;
    virtual void BuyPack();
    void RefreshUI() override { ShowPack(*so, so->quantity, AmountText(so->gemPrice)); }

protected:
    void GiveReward();

private:
    const Data::PackSO* so;
};

}  // namespace Brindlecove::UI
