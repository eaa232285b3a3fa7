#include "tutorial/Prompter.h"

#include "engine/ui/Interface.h"
#include "gameplay/run/GameManager.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialManager.h"

namespace Brindlecove::Tutorial {
namespace {

/// From one step to the next: long enough that a double tap does not take both.
constexpr float kBeat = 0.25f;
/// Before the screen goes dark: long enough for a chest to follow the popup that has just closed.
constexpr float kSettle = 0.7f;
/// How long a control may take to slide or fade in.
constexpr float kPatience = 1;
constexpr float kFadeSeconds = 0.2f;
/// From the edge of a control to the middle of the hint, which leaves room for the hand.
constexpr float kHintGap = 640;

Button* FindButton(const std::string& name) {
    for (const auto& control : Interface::Get().controls)
        if (control && control->IsLive() && control->Object().name == name) return control->Object().Get<Button>();
    return nullptr;
}

const Canvas* CanvasOf(const SceneObject* object) { return object ? object->GetAbove<Canvas>() : nullptr; }

}  // namespace

void Prompter::Begin(const TutorialContent& newStep) {
    Hide();
    step = &newStep;
    target = nullptr;
    steadyFor = 0;
    manager->SetPanelEnable(true);
}

void Prompter::End() {
    step = nullptr;
    darkness->alpha = 0;
}

Button* Prompter::ControlToPress() const { return step && step->pressesControl ? target.Get() : nullptr; }

void Prompter::OnLateFrame() {
    // A restart unloads the battle, which the steps ask about, before the tutorial.
    if (!step || !Gameplay::GameManager::HasInstance()) return;

    const View now = Look();
    steadyFor = std::exchange(view, now) == now ? steadyFor + Time().realDelta : 0;
    panel->blocksTouch = view != View::Covered;

    const bool speaks = !step->text.empty();
    const bool isShown = speaks && view == View::Clear && steadyFor >= (darkness->alpha > 0 ? kBeat : kSettle);
    isShown ? Show() : Hide();

    // Between two steps the darkness stays as it is, so that the screen does not flicker.
    const float fade = Time().realDelta / kFadeSeconds;
    if (isShown) darkness->alpha = std::min(darkness->alpha + fade, 1.f);
    if (!speaks || view == View::Covered) darkness->alpha = std::max(darkness->alpha - fade, 0.f);

    if (view == View::OutOfUse || (view == View::Missing && steadyFor >= kPatience)) manager->NextStep();
}

Prompter::View Prompter::Look() {
    target = step->control ? FindButton(step->control()) : nullptr;
    const Rect visible = target ? Interface::VisibleRect(target->Object()) : Rect{};

    panel->blocksTouch = false;
    const SceneObject* hit =
        Interface::Get().HitTest(visible.IsEmpty() ? World::Get().screen.size / 2.f : visible.Center());
    const Canvas* top = CanvasOf(hit);
    const bool isOwnCanvas = target && top == CanvasOf(&target->Object());
    if (top && top->order >= popupOrder && !isOwnCanvas) return View::Covered;

    if (!step->control) return View::Clear;
    if (visible.IsEmpty() || !hit || hit->GetAbove<Control>() != target.Get()) return View::Missing;
    if (!step->pressesControl || target->IsUsable()) return View::Clear;
    return target->interactable ? View::Missing : View::OutOfUse;
}

void Prompter::Show() {
    (target ? hintText : narratorText)->SetText(step->text);
    (target ? hint : narrator)->SetActive(true);
    manager->SetEnableButton(true);
    if (target) return PointAtTarget();
    manager->SetButtonPos(next.Get());
    manager->SetPointerUp();
}

void Prompter::Hide() {
    narrator->SetActive(false);
    hint->SetActive(false);
    manager->SetEnableButton(false);
}

/// The hand and the hint both keep to the side of the control that faces the middle of the screen.
void Prompter::PointAtTarget() {
    manager->SetButtonPos(&target->Object());
    if (!step->pressesControl) manager->MakeButtonRectransformBig();

    const Rect lit = panel->Object().ToWorld().Inverse() * target->Object().WorldRect();
    const Vec2 inwards{lit.Center().x > 200 ? -1 : 1, lit.Center().y > 0 ? -1 : 1};
    manager->pointer->SetScale({inwards.x, -inwards.y});
    const float beside = lit.Center().y + inwards.y * (lit.Size().y / 2 + kHintGap);
    hint->SetLocalPosition({0, step->hintHeight.value_or(beside)});
}

}  // namespace Brindlecove::Tutorial
