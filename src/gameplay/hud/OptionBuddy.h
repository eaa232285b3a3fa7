#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brindlecove::Gameplay {

/// A buddy of the deck on a card's hire list, with its name, role and price. It is covered while the player cannot pay.
class OptionBuddy : public Component {
public:
    Ref<Label> textName, textPrice;
    Ref<Image> imagesSelecetBuddy, roleIcon, blockerButton;

    void SetUpOptionBuddy(std::string text, Sprite sprite) {
        textPrice->SetText(std::move(text));
        imagesSelecetBuddy->SetSprite(sprite);
    }
    void SetEnableBlocker(bool enable) { blockerButton->Object().SetActive(enable); }
};

}  // namespace Brindlecove::Gameplay
