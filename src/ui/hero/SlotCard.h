#pragma once

#include "engine/ui/Label.h"
#include "ui/common/LobbyText.h"
#include "ui/hero/GearView.h"

namespace Brindlecove::UI {

/// One of the four things that the hero wears, beside him on his screen.
class SlotCard : public Component {
public:
    SlotType slotType{};
    GearView gear;
    Ref<Label> levelTxt;
    Ref<SceneObject> arrowContainer;
    Event<SlotType> OnSlotClicked;

    void Setup(const Data::HeroSlotData& worn) {
        gear.Show(slotType, worn.Rarity);
        levelTxt->SetText(LevelText(worn.Level));
    }
    void ShowArrow(bool show) { arrowContainer->SetActive(show); }
    void OnClick() { OnSlotClicked(slotType); }
};

}  // namespace Brindlecove::UI
