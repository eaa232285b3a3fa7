#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Brindlecove::Engine {

/// What a tween does on each further loop: begin again, run back, or go on from where it got to.
enum class Loop { Restart, Yoyo, Incremental };

/// A change over time. It runs from the moment it is made, follows the time scale and eases out-quad unless told
/// otherwise, and reads its starting value when its delay is over:
///
///     Tween::Scale(popup, 1, 0.25f).With(Ease::OutBack).After(0.1f).OnComplete([this] { ShowButton(); });
///
/// It is bound to its first argument: it goes on while that is inactive, and ends with it, with its KillTweens or with
/// its pooled life. A Tween is only a handle, as a `Ref` is: a slot among the world's tweens with a generation, so that
/// it can be copied, kept, dropped or awaited in a routine, and once its tween is over it reaches nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // In world space
    static Tween Move(SceneObject& object, Vec2 to, float seconds);
    static Tween MoveX(SceneObject& object, float to, float seconds);
    static Tween MoveY(SceneObject& object, float to, float seconds);
    /// One arc that rises `height` above the straight way.
    static Tween Jump(SceneObject& object, Vec2 to, float height, float seconds);

    // In the parent's space, or from the anchors
    static Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
    static Tween MoveLocalX(SceneObject& object, float to, float seconds);
    static Tween MoveLocalY(SceneObject& object, float to, float seconds);
    /// Jolts about its place `vibrato` times a second, and ends where it began.
    static Tween Shake(SceneObject& object, float strength, float seconds, float vibrato = 10, bool fadeOut = true);

    static Tween Scale(SceneObject& object, Vec2 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec2{to}, seconds); }
    /// Swells by `amount` and wobbles back to its scale.
    static Tween Punch(SceneObject& object, float amount, float seconds, int swings = 3);
    /// Turns by the whole difference, even if that is more than a full turn.
    static Tween Rotate(SceneObject& object, float toDegrees, float seconds);
    static Tween Resize(SceneObject& object, Vec2 to, float seconds);

    /// The alpha of anything drawn, or of a fade group.
    template <class Target>
    static Tween Fade(Target& target, float to, float seconds) {
        return Property(
            target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, to,
            seconds);
    }

    /// One of the owner's own fields, such as `image.fill` or `image.color`.
    template <class T>
    static Tween Field(Entity& owner, T& field, std::type_identity_t<T> to, float seconds) {
        return Property(
            owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }

    static Tween Value(Entity& owner, float from, float to, float seconds, std::function<void(float)> set);

    /// A call after some real time. Add InGameTime for one that follows the time scale.
    static Tween DelayedCall(Entity& owner, float seconds, std::function<void()> call);

    /// Tweens that play in turn, added with Then, Join, Wait and Call. Give each its settings before adding it. One
    /// that is over, that another sequence has, or that is this sequence or plays it, is not taken.
    static Tween Sequence(Entity& owner);
    Tween Then(const Tween& next) const;
    /// Starts together with the one added last.
    Tween Join(const Tween& alongside) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> call) const;

    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;
    /// A sequence can only restart.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween InRealTime() const;
    Tween InGameTime() const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsPlaying() const;
    /// Stops it where it is, without its completion.
    void Kill() const;

    /// A routine that awaits a tween goes on when it has completed or been killed.
    bool await_ready() const { return !IsPlaying(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    /// How many are playing in the world.
    static std::size_t Count();

private:
    class Table;

    using Apply = std::function<void(float progress)>;

    /// `begin` is called when the delay is over, and answers the function that applies the progress.
    static Tween Make(Entity& owner, float seconds, std::function<Apply()> begin);

    template <class Get, class Set, class T>
    static Tween Property(Entity& owner, Get get, Set set, T to, float seconds) {
        return Make(owner, seconds, [=]() -> Apply {
            return [=, from = get()](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
        });
    }

    /// One coordinate of the position, in world space or the parent's.
    static Tween MoveAxis(SceneObject& object, int axis, bool local, float to, float seconds);

    Tween Insert(float at, const Tween& step) const;

    std::uint32_t slot = 0;
    /// Of what the slot held when this was made.
    Lifetime::Token existence;
};

}  // namespace Brindlecove::Engine
