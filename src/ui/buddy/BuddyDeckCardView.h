#pragma once

#include "ui/buddy/RosterCard.h"

namespace Brindlecove::UI {

/// A buddy's card in the deck editor, with the number of its position if it has one.
class BuddyDeckCardView : public RosterCard {
public:
    Ref<SceneObject> slotFrame;
    Ref<Label> slotNumberText;

    /// -1 for a buddy that is not in the deck.
    void Setup(int slotIdx) {
        Refresh();
        slotFrame->SetActive(slotIdx >= 0);
        slotNumberText->SetText(std::to_string(slotIdx + 1));
    }
};

}  // namespace Brindlecove::UI
