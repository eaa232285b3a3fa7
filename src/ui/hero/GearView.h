#pragma once

#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace Brindlecove::UI {

/// A piece of equipment in the frame of its rarity.
struct GearView {
    Ref<Image> panelBg, iconImg;

    /// Without a slot the frame stays empty.
    void Show(std::optional<SlotType> slot, Rarity rarity) const {
        const auto& config = Data::Config::Get().heroDisplay;
        panelBg->SetSprite(config.GetPanel(rarity));
        iconImg->SetSprite(slot ? config.GetIcon(*slot, rarity) : Sprite());
    }
};

}  // namespace Brindlecove::UI
