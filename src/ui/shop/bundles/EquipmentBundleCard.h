#pragma once

#include "engine/ui/Widgets.h"
#include "ui/shop/bundles/BundleCard.h"

namespace Brindlecove::UI {

/// A set of the hero's equipment with gems, jade and scrolls, on offer for a few days in a popup of its own. Three days
/// after a tier is bought the next one begins, unless the offer has run out first: that ends the chain for good.
class EquipmentBundleCard : public BundleCard {
public:
    /// The popup, and the sheet that holds it and its shade.
    Ref<SceneObject> bundleParent, overlayParent;
    Ref<SceneObject> closeButton;
    /// The figure that bobs beside the goods.
    Ref<SceneObject> monster1;
    /// These pop in one after another.
    std::vector<Ref<SceneObject>> labelPanels;
    Ref<Image> glowBg, bundleIcon, packNameImage, packRibbon, packBackground, timerBackground;
    Ref<Label> nameText, tierText, timerText, priceText, gemsCountTxt, designCountTxt, whiteJCountTxt;
    /// Each stands on a plate, which is moved to where the bundle wants it.
    Ref<Label> equipmentType1Txt, equipmentType2Txt;

    void OnCreated() override { monsterYOrigin = monster1->LocalPosition().y; }
    void OnEnabled() override { RecordTime(); }
    void OnFrame() override;

    /// Looks at the calendar, and starts the first or the next tier if it is due.
    void RecordTime();
    /// The tier that can be bought now, if any.
    const Data::EquipmentBundleConfigSO* Offer() const { return Now() < validDateInUnix ? offer : nullptr; }
    /// "02d 05h", or "00h : 59m : 05s" on the last day.
    std::string TimeLeftText() const;

    void ShowEquipmentCard();
    void CloseEquipmentCard();
    void Purchase();
    void BuyBundle();

private:
    void StartTier(int tier);
    void ShowValidTime();
    void SetupEquipmentData(const Data::EquipmentBundleConfigSO& data);
    void ToggleAnimation(bool on);
    void GiveRewards();

    const Data::EquipmentBundleConfigSO* offer = nullptr;
    /// What the popup shows.
    const Data::EquipmentBundleConfigSO* bundleData = nullptr;
    std::int64_t validDateInUnix = 0;
    float monsterYOrigin = 0;
    bool isOpen = false;
};

}  // namespace Brindlecove::UI
