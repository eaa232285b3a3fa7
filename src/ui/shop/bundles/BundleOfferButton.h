#pragma once

#include "ui/shop/bundles/EquipmentBundleCard.h"

namespace Brindlecove::UI {

/// A way into the equipment bundle, with its time running out on it. There is one on the Specials page and one beside
/// the battlefield, and both show only while a tier is on offer.
class BundleOfferButton : public Component {
public:
    Ref<EquipmentBundleCard> card;
    Ref<SceneObject> activateButton;
    Ref<Image> icon;
    /// The small button has no title.
    Ref<Label> buttonTimer, title;

    void OnEnabled() override;
    void OnLateFrame() override { CountTimerButton(); }
    void Open() { card->ShowEquipmentCard(); }

private:
    void CountTimerButton();
};

}  // namespace Brindlecove::UI
