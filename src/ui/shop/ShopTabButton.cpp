/*
 * Keeps a tab button's sprite in step with the page that is open, and plays a click when the
 * change came from a button.
 */
#include "ui/shop/ShopTabButton.h"

#include "managers/AudioManager.h"

namespace Brindlecove::UI {

void ShopTabButton::Bind(Managers::ShopTabManager& tabs) {
    manager = tabs;
    tabs.OnTabChanged.Subscribe(*this, &ShopTabButton::HandleTabChanged);
}

void ShopTabButton::HandleTabChanged(ShopTab newTab, bool fromButton) {
    image->SetSprite(newTab == tab ? activeSprite : normalSprite);
    if (fromButton) Managers::AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
}

}  // namespace Brindlecove::UI
