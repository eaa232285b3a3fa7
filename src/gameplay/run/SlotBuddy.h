#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

class ContentSlot;

/// One of the formation's places on the field. It belongs with the card of the same index.
class SlotBuddy : public Component {
public:
    Ref<ContentSlot> contentSlot;
    /// Its buddy has died in this run, and will stand here again for the next.
    bool awaitsFallen = false;

    /// The buddy that stands here, unless it has fallen or left.
    ContentSlot* GetContentSlot() const;
    /// Takes a buddy in, which then glides here. Null empties the slot.
    void SetContentSlot(ContentSlot* slot);
};

}  // namespace Brindlecove::Gameplay
