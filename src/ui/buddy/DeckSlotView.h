#pragma once

#include "engine/ui/Widgets.h"
#include "ui/buddy/BuddyFigure.h"
#include "ui/common/Flourish.h"

namespace Brindlecove::UI {

/// One position of the deck: a pedestal in the meadow, with its buddy or a plus on it.
class DeckSlotView : public Component {
public:
    Ref<SceneObject> plusButton, filledLook, glowPlatform;
    Ref<BuddyFigure> figure;
    Ref<Label> nameText;
    Ref<Image> roleIcon;
    Ref<Flourish> flourish;

    void SetupFilled(BuddyId id, bool isSelected);
    void SetupEmpty(bool isSelected);
    void SetState(bool isEmpty, bool isSelected);
};

}  // namespace Brindlecove::UI
