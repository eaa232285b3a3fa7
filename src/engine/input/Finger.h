#pragma once

#include <deque>

#include "engine/scene/World.h"

namespace Brindlecove::Engine {

class Control;

/// The one finger that plays the game; the mouse is a finger too. The window or a script tells it what happened, and at
/// the start of the next frame it hands that to the topmost control, or else to a collider on the field.
class Finger : public System {
public:
    static Finger& Get() { return World::Get().Use<Finger>(); }

    // What happened, in screen pixels
    void Press(Vec2 at) { pending.push_back({Action::Press, at}); }
    void Move(Vec2 to) { pending.push_back({Action::Move, to}); }
    void Release() { pending.push_back({Action::Release}); }
    void Wheel(float notches) { pending.push_back({Action::Wheel, {0, notches}}); }

    bool IsDown() const { return down; }
    /// Whether it came down in this frame.
    bool WentDown() const { return wentDown; }
    /// In screen pixels.
    Vec2 Position() const { return position; }
    /// The point of the field under it.
    Vec2 WorldPosition() const;
    bool IsOverInterface() const;

    void ReadInput() override;

private:
    struct Action {
        enum Kind { Press, Move, Release, Wheel } kind;
        Vec2 value{};
    };

    void HandlePress();
    void HandleMove();
    void HandleRelease();
    /// Whether it has moved too far from where it came down to be tapping.
    bool Slipped() const;

    std::deque<Action> pending;
    Vec2 position{}, pressPosition{};
    bool down = false, wentDown = false;
    Ref<Control> heldControl;
    Ref<SceneObject> heldObject;
};

}  // namespace Brindlecove::Engine
