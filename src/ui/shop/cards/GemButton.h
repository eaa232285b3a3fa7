#pragma once

#include "data/ShopConfig.h"
#include "ui/shop/cards/ShopCard.h"

namespace Brindlecove::UI {

/// A pack of gems from the store. The first of each kind holds twice as many.
class GemButton : public ShopCard {
public:
    explicit GemButton(const Data::GemSO& pack) : gemSO(pack) {}

    Ref<Label> originalQuantity;
    /// Shown until the pack has been bought once.
    Ref<SceneObject> firstTimeObject, originalQtyObject;

    void Purchase();
    virtual void BuyGem();
    void RefreshUI() override;

protected:
    void GiveGems(int amount);

    const Data::GemSO& gemSO;

private:
    bool IsFirstTime() const;
    int Amount() const { return gemSO.quantity * (IsFirstTime() ? 2 : 1); }
};

}  // namespace Brindlecove::UI
