#pragma once

#include "ui/hero/GearView.h"
#include "ui/hero/UpgradePanel.h"

namespace Brindlecove::UI {

/// A close look at one thing that the hero wears, and the place to level it with designs and white jade.
class HeroDetailPanel : public UpgradePanel {
public:
    Ref<Label> titleText, nameText, attributeLabelText, descriptionText;
    GearView gear;

    void ShowDetail(SlotType slot);

private:
    int Level() const override;
    float ValueAt(int level) const override;
    UpgradePrice PriceAt(int level) const override { return UpgradePrice::OfSlot(currentSlot, level); }
    void Raise(int levels) override;

    SlotType currentSlot{};
};

}  // namespace Brindlecove::UI
