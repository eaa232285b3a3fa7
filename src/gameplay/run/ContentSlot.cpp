/*
 * Moves a figure between the places of the formation by drag and drop. A press lifts it, a drag
 * keeps it under the finger, and a release swaps it into another slot that it touches or sends it
 * back to its own. Both outcomes end in the same glide, whose arrival saves the formation. Figure
 * and slot point at each other, so the two links have to change together.
 */
#include "gameplay/run/ContentSlot.h"

#include "engine/input/Finger.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/run/Nearest.h"
#include "gameplay/run/SlotBuddy.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

void ContentSlot::OnEnabled() {
    Object().Get<HitableObject>()->OnDeath.Listen(*this, [this] {
        if (slotBuddy && slotBuddy->contentSlot == this) slotBuddy->awaitsFallen = true;
    });
}

// The pool may hand this figure to someone else, who must not inherit its place.
void ContentSlot::OnDisabled() {
    LeaveSlot();
    glide.Kill();
    isDragging = false;
    SetLifted(false);
}

void ContentSlot::SetSlotBuddy(SlotBuddy& slot) {
    LeaveSlot();
    slotBuddy = slot;
    slot.contentSlot = this;
    MoveToSlot();
}

void ContentSlot::LeaveSlot() {
    // The slot is emptied only while it still names this figure; after a swap it already belongs
    // to the other one.
    if (slotBuddy && slotBuddy->contentSlot == this) slotBuddy->contentSlot = nullptr;
    slotBuddy = nullptr;
}

void ContentSlot::MoveToSlot() {
    if (!slotBuddy) return;
    Object().KillTweens();
    glide = Tween::Move(Object(), slotBuddy->Object().Position(), 0.2f).With(Ease::OutBack).OnComplete([this] {
        SetLifted(false);
        RestupOrderPlayer();
    });
}

void ContentSlot::RestupOrderPlayer() {
    GameManager::Instance().SaveCurrentBuddies();
    GameManager::Instance().SetupBuddyCard();
}

void ContentSlot::OnPress() {
    if (GameManager::Instance().isStart || !slotBuddy) return;
    glide.Kill();
    SetLifted(true);
    offset = Object().Position() - Finger::Get().WorldPosition();
    isDragging = true;
}

void ContentSlot::OnDrag() {
    if (isDragging) Object().SetPosition(Finger::Get().WorldPosition() + offset);
}

void ContentSlot::OnRelease() {
    if (!std::exchange(isDragging, false)) return;
    SlotBuddy* found = NearestOtherSlot();
    if (!found) return MoveToSlot();

    // The other figure moves first, while `slotBuddy` still names the place being given up.
    if (ContentSlot* other = found->GetContentSlot()) other->SetSlotBuddy(*slotBuddy);
    SetSlotBuddy(*found);
}

SlotBuddy* ContentSlot::NearestOtherSlot() const {
    const Collider& body = *Object().Get<Collider>();
    // This is a copy, so the filtering below leaves the manager's own list whole.
    std::vector<Ref<SlotBuddy>> slots = GameManager::Instance().slotBuddies;
    std::erase_if(slots, [&](const Ref<SlotBuddy>& slot) {
        return slot == slotBuddy || !body.BoundsTouch(*slot->Object().Get<Collider>());
    });
    return Nearest(slots, Object().Position());
}

void ContentSlot::SetLifted(bool lifted) {
    Object().GetBelow<SortingGroup>()->sortingLayer = lifted ? Sorting::Front : Sorting::Figures;
}

}  // namespace Brindlecove::Gameplay
