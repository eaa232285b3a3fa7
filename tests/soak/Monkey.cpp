/*
 * Plays the game at random through the driver: each call of Act draws one habit by weight, runs it
 * and then pauses. Every draw comes from the one seeded generator, so the order of draws is part
 * of what a seed replays. A habit first calls Note to open a line in the trail, and PickControl
 * and PickPixel then add their target to that last line, so they must not run before it.
 */
#include "soak/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindlecove::Testing {
namespace {

constexpr std::size_t kTrailLength = 40;

}  // namespace

void Monkey::Act(Driver& driver) {
    // The weights add up to 100, so each reads as a percentage: 52 of 100 actions are single taps
    // on a control.
    static constexpr std::pair<void (Monkey::*)(Driver&), int> kHabits[] = {
        {&Monkey::TapControl, 52},  {&Monkey::DoubleTap, 10},   {&Monkey::TapTwoControls, 6}, {&Monkey::TapAnywhere, 8},
        {&Monkey::HoldControl, 2},  {&Monkey::Drag, 8},         {&Monkey::TurnWheel, 4},      {&Monkey::Wait, 6},
        {&Monkey::JumpCalendar, 2}, {&Monkey::SwitchNetwork, 2}};
    std::array<int, std::size(kHabits)> weights{};
    std::ranges::transform(kHabits, weights.begin(), [](const auto& habit) { return habit.second; });
    (this->*kHabits[std::discrete_distribution(weights.begin(), weights.end())(generator)].first)(driver);
    // Squaring leans towards short pauses: they run up to 0.49 seconds, and half of them are below
    // about 0.12.
    driver.Wait(std::pow(Between(0, 0.7f), 2.f));
}

std::string Monkey::Trail() const { return fmt::format("{}", fmt::join(trail, "\n")); }

void Monkey::TapControl(Driver& driver) {
    Note("tap");
    driver.Tap(PickControl(driver));
}

void Monkey::DoubleTap(Driver& driver) {
    Note("double tap");
    const Vec2 pixel = PickControl(driver);
    driver.Tap(pixel);
    driver.Tap(pixel);
}

// The second is chosen before the first has had its effect, as by a finger already on its way.
void Monkey::TapTwoControls(Driver& driver) {
    Note("tap two");
    for (const Vec2 pixel : {PickControl(driver), PickControl(driver)}) driver.Tap(pixel);
}

void Monkey::TapAnywhere(Driver& driver) {
    Note("tap");
    driver.Tap(PickPixel());
}

void Monkey::HoldControl(Driver& driver) {
    Note("hold");
    driver.Press(PickControl(driver));
    driver.Wait(Between(0.2f, 2));
    driver.Release();
}

void Monkey::Drag(Driver& driver) {
    Note("drag");
    const auto units = driver.Units();
    // The test for an empty list also guards the modulo below, which would otherwise divide by
    // zero.
    const bool dragsUnit = !units.empty() && Between(0, 1) < 0.4f;
    const Vec2 from = dragsUnit ? driver.PixelOf(units[generator() % units.size()].position + Vec2{0, 1}) : PickPixel();
    const Vec2 to = dragsUnit ? from + Vec2{Between(-150, 150), 0} : PickPixel();
    driver.Press(from);
    for (int step = 1; step <= 4; ++step) driver.Move(glm::mix(from, to, step / 4.f));
    driver.Release();
}

void Monkey::TurnWheel(Driver& driver) {
    Note("wheel");
    driver.Move(PickPixel());
    driver.Wheel(Between(-8, 8));
}

void Monkey::Wait(Driver& driver) {
    // Cubing gives 0.125 to 8 seconds, with short waits the more frequent.
    const float seconds = std::pow(Between(0.5f, 2), 3.f);
    Note(fmt::format("wait {:.1f}", seconds));
    driver.Wait(seconds);
}

// From seconds to years, and a third of them backwards.
void Monkey::JumpCalendar(Driver& driver) {
    const double length = std::pow(10, Between(1, 8)), seconds = generator() % 3 ? length : -length;
    Note(fmt::format("clock {:.0f}", seconds));
    driver.MoveCalendar(seconds);
}

void Monkey::SwitchNetwork(Driver& driver) {
    const bool reachable = generator() % 4;
    Note(reachable ? "network on" : "network off");
    driver.SetNetwork(reachable);
}

Vec2 Monkey::PickControl(const Driver& driver) {
    auto controls = driver.Controls();
    std::erase_if(controls, [](const Driver::ControlInfo& control) { return !control.reachable; });
    if (controls.empty()) return PickPixel();

    // A control tried n times weighs 1 / (1 + n): 1 when new, 0.5 after one try, 0.2 after four.
    // Asking with contains first adds no entry, so tries holds just the controls that were picked
    // and ControlsTried can return its size.
    std::vector<double> weights;
    weights.reserve(controls.size());
    for (const auto& control : controls)
        weights.push_back(tries.contains(control.name) ? 1. / (1 + tries[control.name]) : 1);
    const auto& picked = controls[std::discrete_distribution(weights.begin(), weights.end())(generator)];
    ++tries[picked.name];
    trail.back() += " " + picked.name;
    return picked.rect.Center();
}

Vec2 Monkey::PickPixel() {
    const Vec2 size = World::Get().screen.size, pixel{Between(0, size.x), Between(0, size.y)};
    trail.back() += fmt::format(" {:.0f},{:.0f}", pixel.x, pixel.y);
    return pixel;
}

void Monkey::Note(std::string action) {
    trail.push_back(fmt::format("{:8.2f} {}", Time().realNow, action));
    if (trail.size() > kTrailLength) trail.pop_front();
}

}  // namespace Brindlecove::Testing
