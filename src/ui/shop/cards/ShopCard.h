#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/common/LobbyText.h"
#include "ui/shop/ShopOffer.h"

namespace Brindlecove::UI {

/// A card on the Packs or the Gems page: a heap of one currency, how much it holds and what it costs.
class ShopCard : public ShopOffer {
public:
    /// The daily cards have no price.
    Ref<Label> title, quantity, price, note;
    Ref<Image> icon;
    /// Carries the note, if there is one.
    Ref<SceneObject> banner;

    void OnFirstFrame() override { RefreshUI(); }
    virtual void RefreshUI() = 0;

protected:
    template <class Pack>
    void ShowPack(const Pack& pack, int amount, std::string priceText) {
        icon->SetSprite(pack.icon);
        title->SetText(pack.displayName);
        quantity->SetText(AmountText(amount));
        if (price) price->SetText(std::move(priceText));
        note->SetText(pack.note);
        banner->SetActive(!pack.note.empty());
    }
};

}  // namespace Brindlecove::UI
