#pragma once

#include "engine/ui/Image.h"
#include "managers/ShopTabManager.h"

namespace Brindlecove::UI {

/// One of the three buttons over the shop's pages. It lights up while its page is open.
class ShopTabButton : public Component {
public:
    ShopTab tab = ShopTab::None;
    Sprite normalSprite, activeSprite;
    Ref<Image> image;
    Ref<Managers::ShopTabManager> manager;

    /// Listens from the start, since the first page is chosen while the shop is still out of sight.
    void Bind(Managers::ShopTabManager& tabs);
    void OnClick() { manager->SelectTab(tab, true); }
    void HandleTabChanged(ShopTab newTab, bool fromButton);
};

}  // namespace Brindlecove::UI
