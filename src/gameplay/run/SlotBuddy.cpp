/*
 * Keeps the link between a place and its buddy, treating an inactive buddy as absent and dropping
 * any awaited one whenever the content is set.
 */
#include "gameplay/run/SlotBuddy.h"

#include "gameplay/run/ContentSlot.h"

namespace Brindlecove::Gameplay {

ContentSlot* SlotBuddy::GetContentSlot() const {
    return contentSlot && contentSlot->Object().IsActive() ? contentSlot.Get() : nullptr;
}

void SlotBuddy::SetContentSlot(ContentSlot* slot) {
    contentSlot = slot;
    awaitsFallen = false;
    if (slot) slot->SetSlotBuddy(*this);
}

}  // namespace Brindlecove::Gameplay
