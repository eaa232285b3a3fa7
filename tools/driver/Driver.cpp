/*
 * Runs the game without a player: it steps frames of fixed length, moves one finger and reports
 * what is on the screen. Every frame goes through RunFrame, and each finger action feeds its input
 * in first, runs a frame that sees it, then settles the saves. Callers speak in window pixels,
 * with y running down, while the game counts y upwards within its own area; ToGame and ToWindow
 * translate between the two.
 */
#include "driver/Driver.h"

#include "app/Surround.h"
#include "engine/input/Finger.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Widgets.h"
#include "engine/window/Display.h"
#include "gameplay/units/HitableObject.h"
#include "persistence/SaveLoadSystem.h"

namespace Brindlecove::Tools {
namespace {

App::Options OnVirtualClock(App::Options options) {
    options.platform.virtualClock = true;
    // Without a seed it takes 1, so a run can be repeated either way.
    options.seed = options.seed.value_or(1);
    return options;
}

// The middle of the visible part, which is also where Tap presses, so CanBeTouched tests the very
// spot that would be hit.
Vec2 Middle(const Control& control) { return Interface::VisibleRect(control.Object()).Center(); }

bool CanBeTouched(const Control& control) {
    if (!control.IsUsable() || Interface::VisibleRect(control.Object()).IsEmpty()) return false;
    // A control that lies under another at this point does not count as touchable, even though it
    // is visible and usable.
    const Control* topmost = Interface::Get().ControlAt(Middle(control));
    // A drag on anything inside a scroll view is the scroll view's.
    return topmost == &control || (topmost && topmost->Object().GetAbove<ScrollView>() == &control);
}

// Takes the nearest name with a dot, from the object upwards. A label "Price" inside
// "Gate.Summon10" is thus reported as "Gate.Summon10". With no dotted name above, it keeps its
// own.
const std::string& ScriptName(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (above->name.find('.') != std::string::npos) return above->name;
    return object.name;
}

/// Where a label is on the screen, whether it is on a canvas or on the field.
Rect SeenRect(const Label& label) {
    if (label.Object().GetAbove<Canvas>()) return Interface::VisibleRect(label.Object());
    // Without a camera the field is not seen, and the empty rectangle makes Labels leave the label
    // out.
    if (!Camera::Main()) return {};
    return (Camera::Main()->ShakenView() * label.Object().WorldRect()).Intersection({{}, World::Get().screen.size});
}

}  // namespace

// Members are initialized in the order of their declaration, so `window` must be declared before
// `gameArea`, which derives from it, and before `game`, which takes the options by move.
Driver::Driver(App::Options options)
    : window(options.window.x > 0 ? options.window : glm::ivec2{540, 1170}),
      gameArea(Display::GameArea(window)),
      game(OnVirtualClock(std::move(options))) {
    game.SetScreenSize(gameArea.Size());
    // The first frame runs here, so callers can look for controls straight away.
    RunFrame();
}

Driver::~Driver() = default;

void Driver::RunFrame() {
    game.RunFrame(kFrameSeconds);
    if (!drawing) return;
    Draw();
    display->Present();
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames. Less than half a frame runs none and only settles, as after the
    // bot's taps with a pause of 0.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) RunFrame();
    Settle();
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before any frame and again after each one, so it may hold at once,
    // and the last frame still counts.
    bool met = condition();
    for (long frames = std::lround(seconds / kFrameSeconds); !met && frames > 0; --frames) {
        RunFrame();
        met = condition();
    }
    Settle();
    return met;
}

void Driver::Until(const std::string& control, float seconds) {
    if (!WaitFor([&] { return IsReachable(control); }, seconds))
        throw std::runtime_error(fmt::format("{} was not reachable within {} s", control, seconds));
}

void Driver::Tap(const std::string& name) {
    const Control* control = FindReachable(name);
    if (!control) throw std::runtime_error(name + " is not reachable");
    // Goes to window pixels because the other Tap expects them and turns them back.
    Tap(ToWindow(Interface::VisibleRect(control->Object())).Center());
}

void Driver::Tap(Vec2 pixel) {
    Press(pixel);
    // With the frames in Press and Release this makes three, the number that the bot's kTapSeconds
    // charges for a tap.
    RunFrame();
    Release();
}

void Driver::Press(Vec2 pixel) {
    Finger::Get().Press(ToGame(pixel));
    RunFrame();
    Settle();
}

void Driver::Move(Vec2 pixel) {
    Finger::Get().Move(ToGame(pixel));
    RunFrame();
    Settle();
}

void Driver::Release() {
    Finger::Get().Release();
    RunFrame();
    Settle();
}

void Driver::Wheel(float notches) {
    Finger::Get().Wheel(notches);
    RunFrame();
    Settle();
}

void Driver::Settle() {
    // The save system may not exist yet. Settling comes once per action and not in RunFrame, so a
    // long wait does it a single time.
    if (auto* saves = Persistence::SaveLoadSystem::Current()) saves->Settle();
    Platform::Services::Get().preferences.Flush();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // For a drag of 200 pixels that is 20 a frame, and the tenth step lands exactly on the target.
    for (int step = 1; step <= 10; ++step) Move(glm::mix(from, to, step / 10.f));
    // The finger rests before it lifts, so the release does not follow straight on the motion.
    Wait(0.3f);
    Release();
}

Control* Driver::FindReachable(const std::string& name) const {
    // Entries may be null, and a name may occur more than once, so the search goes on until one
    // passes every test.
    for (const auto& control : Interface::Get().controls)
        if (control && control->IsLive() && control->Object().name == name && CanBeTouched(*control))
            return control.Get();
    return nullptr;
}

bool Driver::IsReachable(const std::string& control) const { return FindReachable(control); }

std::vector<Driver::ControlInfo> Driver::Controls() const {
    std::vector<ControlInfo> controls;
    for (const auto& control : World::Get().FindAll<Control>()) {
        const Rect rect = Interface::VisibleRect(control->Object());
        // Controls that are covered or unusable are listed too, with flags that say so.
        if (control->IsLive() && !rect.IsEmpty())
            controls.push_back({control->Object().name, ToWindow(rect), control->IsUsable(), CanBeTouched(*control)});
    }
    return controls;
}

std::vector<Driver::LabelInfo> Driver::Labels() const {
    std::vector<LabelInfo> labels;
    for (const auto& label : World::Get().FindAll<Label>()) {
        const Rect rect = SeenRect(*label);
        if (label->IsLive() && !label->Text().empty() && label->Alpha() > 0 && !rect.IsEmpty())
            labels.push_back({ScriptName(label->Object()), label->PlainText(), ToWindow(rect), label->Fits()});
    }
    return labels;
}

std::vector<Driver::UnitInfo> Driver::Units() const {
    std::vector<UnitInfo> units;
    for (const auto& unit : World::Get().FindAll<Gameplay::HitableObject>()) {
        if (!unit->IsAlive()) continue;
        const SceneObject& object = unit->Object();
        units.push_back({object.name, static_cast<int>(unit->side), object.Position(), unit->health, unit->maxHealth});
    }
    return units;
}

Vec2 Driver::PixelOf(Vec2 worldPoint) const {
    if (!Camera::Main()) throw std::runtime_error("The field is not in view");
    const Vec2 pixel = Camera::Main()->WorldToScreen(worldPoint);
    // A rectangle without size carries the point through the same conversion; both corners come
    // out equal, so either would do.
    return ToWindow({pixel, pixel}).min;
}

Driver::ShotInfo Driver::Draw() {
    // The display is made at the first drawing, so a run that draws nothing does without one.
    if (!display)
        display = std::make_unique<Display>(
            Display::Settings{.size = window, .offscreen = true, .surround = App::DrawSurround});
    const DrawList& list = World::Get().Use<Stage>().Draw();
    display->Draw(list);
    return {list.Batches().size(), list.QuadCount()};
}

Driver::ShotInfo Driver::Shot(const std::filesystem::path& png) {
    // No frame is run, so the picture shows the state that the last one left.
    const ShotInfo info = Draw();
    display->SavePng(png);
    return info;
}

void Driver::MoveCalendar(double seconds) { Platform::Services::Get().calendar.Advance(seconds); }

void Driver::SetNetwork(bool reachable) { Platform::Services::Get().device.SetReachable(reachable); }

// In a window 1170 high whose game area starts at (0, 20), pixel (100, 200) becomes (100, 950).
Vec2 Driver::ToGame(Vec2 pixel) const { return Vec2{pixel.x, window.y - pixel.y} - gameArea.min; }

Rect Driver::ToWindow(const Rect& rect) const {
    const Vec2 min = rect.min + gameArea.min, max = rect.max + gameArea.min;
    // Flipping y swaps the edges, so the upper edge supplies the new minimum. With the same
    // window, y from 900 to 950 becomes 200 to 250.
    return {{min.x, window.y - max.y}, {max.x, window.y - min.y}};
}

}  // namespace Brindlecove::Tools
