#include "ui/shop/bundles/BundleOfferButton.h"

namespace Brindlecove::UI {

void BundleOfferButton::OnEnabled() {
    if (!card) card = World::Get().Find<EquipmentBundleCard>(Among::All);
    if (card) card->RecordTime();
    CountTimerButton();
}

void BundleOfferButton::CountTimerButton() {
    // During a restart the shop is unloaded before the battle's interface.
    const Data::EquipmentBundleConfigSO* offer = card ? card->Offer() : nullptr;
    activateButton->SetActive(offer != nullptr);
    if (!offer) return;
    icon->SetSprite(offer->bundleIcon);
    buttonTimer->SetText(card->TimeLeftText());
    if (title) title->SetText(offer->displayName);
}

}  // namespace Brindlecove::UI
