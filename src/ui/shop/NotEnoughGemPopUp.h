#pragma once

#include "engine/ui/Label.h"
#include "managers/ShopTabManager.h"

namespace Brindlecove::UI {

/// Tells the player how many gems they lack, and offers the way to the Gems page. Its object holds the popup and the
/// shade behind it.
class NotEnoughGemPopUp : public Component {
public:
    Ref<Label> informationText;
    Ref<Managers::ShopTabManager> tabs;

    void ShowPopUp(int requiredGems);
    void HidePopUp() { Object().SetActive(false); }
    void GoToGemSection();
};

}  // namespace Brindlecove::UI
