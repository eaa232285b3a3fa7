#include "ui/shop/NotEnoughGemPopUp.h"

#include "managers/AudioManager.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void NotEnoughGemPopUp::ShowPopUp(int requiredGems) {
    // Both gates hear every refusal, and the player is to be told once.
    if (IsOpen()) return;
    Managers::AudioManager::Instance().PlaySFX(AudioKey::PopUpNegative);
    informationText->SetText(
        fmt::format("You don't have enough Gems.\nYou need <color=#FF0000>{}</color> more Gems to summon.",
                    AmountText(requiredGems)));
    Open();
}

void NotEnoughGemPopUp::GoToGemSection() {
    tabs->SelectTab(ShopTab::Gems, false);
    HidePopUp();
}

}  // namespace Brindlecove::UI
