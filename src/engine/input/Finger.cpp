#include "engine/input/Finger.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

namespace Brindlecove::Engine {
namespace {
/// The part of the screen's height that a finger may slip and still be tapping.
constexpr float kTapSlack = 0.01f;

ScrollView* UsableScrollAbove(const Control* control) {
    ScrollView* scroll = control ? control->Object().GetAbove<ScrollView>() : nullptr;
    return scroll && scroll->IsUsable() ? scroll : nullptr;
}
}  // namespace

Vec2 Finger::WorldPosition() const { return Camera::Main() ? Camera::Main()->ScreenToWorld(position) : position; }

bool Finger::IsOverInterface() const { return Interface::Get().HitTest(position); }

void Finger::ReadInput() {
    wentDown = false;
    // A press or a release ends the frame's input, so that the game sees even the quickest tap as down for a frame.
    for (bool more = true; more && !pending.empty();) {
        const auto [kind, value] = pending.front();
        pending.pop_front();
        more = kind == Action::Move || kind == Action::Wheel;
        if (kind == Action::Press || kind == Action::Move) position = value;
        switch (kind) {
            case Action::Press: HandlePress(); break;
            case Action::Move: HandleMove(); break;
            case Action::Release: HandleRelease(); break;
            case Action::Wheel:
                if (auto* scroll = UsableScrollAbove(Interface::Get().ControlAt(position))) scroll->Wheel(value.y);
                break;
        }
    }
    if (heldObject) heldObject->Send([](Component& component) { component.OnDrag(); });
}

bool Finger::Slipped() const { return glm::distance(position, pressPosition) > kTapSlack * World::Get().screen.size.y; }

void Finger::HandlePress() {
    if (down) HandleRelease();
    down = wentDown = true;
    pressPosition = position;
    if (const SceneObject* hit = Interface::Get().HitTest(position)) {
        heldControl = hit->GetAbove<Control>();
        if (heldControl && heldControl->IsUsable()) heldControl->FingerDown(position);
    } else if (const Physics* physics = World::Get().Existing<Physics>()) {
        heldObject = physics->TouchableAt(WorldPosition());
        if (heldObject) heldObject->Send([](Component& component) { component.OnPress(); });
    }
}

void Finger::HandleMove() {
    if (!heldControl) return;
    if (auto* scroll = Slipped() && !heldControl->KeepsDrags() ? UsableScrollAbove(heldControl.Get()) : nullptr) {
        std::exchange(heldControl, scroll)->FingerUp(false);
        scroll->FingerDown(pressPosition);
    }
    if (heldControl->IsUsable()) heldControl->FingerMoved(position);
}

void Finger::HandleRelease() {
    down = false;
    if (const auto control = std::exchange(heldControl, {})) {
        // What moves under a finger that holds still, as a popup's buttons do while it grows, is still the one tapped,
        // unless another control or another sheet has come to lie there.
        const SceneObject* hit = Interface::Get().HitTest(position);
        const Control* under = hit ? hit->GetAbove<Control>() : nullptr;
        const bool sameSheet = !hit || hit->GetAbove<Canvas>() == control->Object().GetAbove<Canvas>();
        control->FingerUp(under == control || (!under && sameSheet && !Slipped()));
    }
    if (const auto object = std::exchange(heldObject, {}))
        object->Send([](Component& component) { component.OnRelease(); });
}

}  // namespace Brindlecove::Engine
