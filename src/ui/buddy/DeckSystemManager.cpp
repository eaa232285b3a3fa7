/*
 * Edits the deck position by position: the player picks a slot, then a buddy to put there or the
 * remove button. Each change is saved at once and ends in Select, which redraws slots and cards
 * from the saved deck. On leaving, the members are compared with originalDeck, and a difference
 * has to be confirmed before the editor closes.
 */
#include "ui/buddy/DeckSystemManager.h"

#include "gameplay/hud/UIManager.h"
#include "managers/AudioManager.h"
#include "managers/BuddyManager.h"
#include "ui/buddy/Roster.h"
#include "ui/common/TutorialProgress.h"
#include "ui/footer/NavButtonAnimation.h"

namespace Brindlecove::UI {

using namespace Managers;

namespace {

// Empty positions stay in as None, so an index here is also a slot's index.
std::vector<BuddyId> Deck() {
    std::vector<BuddyId> deck;
    for (const auto& slot : BuddyManager::Instance().Data().CurrentDeck) deck.push_back(slot.Id);
    return deck;
}

// A set without None: two buddies trading places, or one moving to an empty slot, does not count
// as a change.
std::set<BuddyId> Members() {
    const auto deck = Deck();
    std::set members(deck.begin(), deck.end());
    members.erase(BuddyId::None);
    return members;
}

int PositionOf(BuddyId buddy) {
    const auto deck = Deck();
    const auto found = std::ranges::find(deck, buddy);
    return found == deck.end() ? -1 : static_cast<int>(found - deck.begin());
}

// Without a tutorial in the world the answer is no.
bool IsEarlyInTutorial() {
    const auto* tutorial = World::Get().Find<TutorialProgress>(Among::All);
    return tutorial && tutorial->currentPhaseType < TutorialPhaseType::NewGuardianMode;
}

}  // namespace

void DeckSystemManager::OnFirstFrame() { originalDeck = Members(); }

void DeckSystemManager::EnterDeckMode() {
    Select(kNoSlot);
    SetDeckMode(true);
}

void DeckSystemManager::ExitDeckMode() {
    // What the tutorial changes needs no confirming, now or on a later visit.
    if (IsEarlyInTutorial()) originalDeck = Members();
    if (Members() == originalDeck) return SetDeckMode(false);
    AudioManager::Instance().PlaySFX(AudioKey::PopUpNegative);
    dirtyConfirmPopup->Open();
}

void DeckSystemManager::OnSlotClicked(int slotIdx) {
    // A second tap on the active slot lets go of it.
    Select(slotIdx == activeSlot ? kNoSlot : slotIdx);
    AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
}

void DeckSystemManager::OnCardClicked(int buddyIdx) {
    if (activeSlot == kNoSlot) return;
    AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
    const BuddyId buddy = cardViews.at(buddyIdx)->buddy;
    if (unlockedDisplayPopup->Refuses(buddy)) return;

    auto deck = Deck();
    // If the buddy already stands elsewhere, the two positions swap, so it never appears twice.
    // With A, B, None and slot 2 active, picking A gives None, B, A. This must come before the
    // next line, which overwrites what the active slot held.
    if (const int from = PositionOf(buddy); from >= 0) deck[from] = deck[activeSlot];
    deck[activeSlot] = buddy;
    BuddyManager::Instance().SaveDeck(deck);
    slotViews[activeSlot]->flourish->Play();
    Select(kNoSlot);
}

void DeckSystemManager::OnRemoveButtonClicked() {
    if (activeSlot == kNoSlot) return;
    auto deck = Deck();
    deck[activeSlot] = BuddyId::None;
    BuddyManager::Instance().SaveDeck(deck);
    Select(kNoSlot);
}

void DeckSystemManager::OnConfirmDiscard() {
    // A second tap, once the popup has closed, does nothing.
    if (!dirtyConfirmPopup->IsOpen()) return;
    dirtyConfirmPopup->Hide();
    auto& battle = *World::Get().Find<Gameplay::UIManager>(Among::All);
    // It is the battle's buddies that go. The edited deck was saved tap by tap and stays, and
    // becomes the one to compare with next time.
    battle.RemoveAllBuddies();
    battle.DisableAllAdsButton();
    originalDeck = Members();
    SetDeckMode(false);
}

void DeckSystemManager::SetDeckMode(bool on) {
    deckModeObjects->SetActive(on);
    detailModeObjects->SetActive(!on);
    if (auto* footer = World::Get().Find<NavButtonAnimation>()) on ? footer->MoveDown() : footer->MoveUp(0);
}

// Redraws even when the slot stays the same, since the deck may have changed.
void DeckSystemManager::Select(int slotIdx) {
    activeSlot = slotIdx;
    pickSlotHint->SetActive(activeSlot == kNoSlot);
    pickBuddyHint->SetActive(activeSlot != kNoSlot);
    RefreshAllSlots();
    RefreshAllCards();
}

void DeckSystemManager::RefreshAllSlots() {
    const auto deck = Deck();
    for (int i = 0; i < std::ssize(slotViews); ++i) {
        // There must not be more slot views than deck positions, or at() throws.
        if (deck.at(i) == BuddyId::None)
            slotViews[i]->SetupEmpty(i == activeSlot);
        else
            slotViews[i]->SetupFilled(deck[i], i == activeSlot);
    }
    removeButton->Object().SetActive(activeSlot != kNoSlot && deck[activeSlot] != BuddyId::None);
    // Keeps the last buddy in the deck: with 4 positions and 3 empty, 4 - 3 = 1 is not above 1, so
    // the button is off.
    removeButton->interactable = std::ssize(deck) - std::ranges::count(deck, BuddyId::None) > 1;
}

void DeckSystemManager::RefreshAllCards() {
    // A locked buddy gets no position number, even if the deck holds it.
    for (const auto& card : cardViews) card->Setup(IsLocked(card->buddy) ? kNoSlot : PositionOf(card->buddy));
}

}  // namespace Brindlecove::UI
