#pragma once

#include "engine/ui/Label.h"
#include "managers/ShopTabManager.h"
#include "ui/common/Dialog.h"

namespace Brindlecove::UI {

/// Tells the player how many gems they lack, and offers the way to the Gems page.
class NotEnoughGemPopUp : public Dialog {
public:
    Ref<Label> informationText;
    Ref<Managers::ShopTabManager> tabs;

    void ShowPopUp(int requiredGems);
    void HidePopUp() { Hide(); }
    void GoToGemSection();
};

}  // namespace Brindlecove::UI
