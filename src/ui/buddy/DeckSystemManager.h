#pragma once

#include <set>

#include "ui/buddy/BuddyDeckCardView.h"
#include "ui/buddy/DeckSlotView.h"
#include "ui/buddy/UnlockedAtDisplay.h"
#include "ui/common/Dialog.h"

namespace Brindlecove::UI {

/// The Buddy tab's deck editor: tap a position, then the buddy who should stand there. Every change is saved at once.
/// Leaving with another set of buddies asks first, since it sends home those who are already hired.
class DeckSystemManager : public Component {
public:
    std::vector<Ref<DeckSlotView>> slotViews;
    /// By `BuddyId`.
    std::vector<Ref<BuddyDeckCardView>> cardViews;
    Ref<SceneObject> deckModeObjects, detailModeObjects;
    /// What to tap next, without and with a selected position.
    Ref<SceneObject> pickSlotHint, pickBuddyHint;
    Ref<Button> removeButton;
    Ref<Dialog> dirtyConfirmPopup;
    Ref<UnlockedAtDisplay> unlockedDisplayPopup;

    void EnterDeckMode();
    void ExitDeckMode();
    void OnSlotClicked(int slotIdx);
    void OnCardClicked(int buddyIdx);
    void OnRemoveButtonClicked();
    void OnConfirmDiscard();
    void OnCancelDiscard() { dirtyConfirmPopup->Hide(); }

    void OnFirstFrame() override;

private:
    static constexpr int kNoSlot = -1;

    void SetDeckMode(bool on);
    void Select(int slotIdx);
    void RefreshAllSlots();
    void RefreshAllCards();

    int activeSlot = kNoSlot;
    /// Who was in the deck at the start, or when a change was last confirmed.
    std::set<BuddyId> originalDeck;
};

}  // namespace Brindlecove::UI
