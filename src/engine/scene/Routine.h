#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace Brindlecove::Engine {

struct Task;

/// Work that spreads over frames, written as a coroutine and begun with Component::Start. It can wait for Seconds,
/// RealSeconds, NextFrame, Until, a Tween or another Routine.
///
/// Take arguments by value, and never make a capturing lambda a coroutine: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A started routine, to stop it or to ask whether it still runs. Letting go of the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Task> task;
};

/// Waits for game time, which follows the time scale.
struct Seconds : std::suspend_always {
    explicit Seconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;
    float seconds;
};

/// Waits for real time, whatever the time scale.
struct RealSeconds : std::suspend_always {
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;
    float seconds;
};

struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

/// Waits until a condition holds, testing it at once and then every frame. Capture by reference: the routine's locals
/// outlive the wait, and GCC 12 mishandles by-value captures inside a co_await.
struct Until : std::suspend_always {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame) const;
    std::function<bool()> condition;
};

/// The world's running routines.
class Routines {
public:
    /// Runs the routine up to its first wait. It goes on for as long as its life lasts.
    RoutineHandle Start(Routine routine, Lifetime::Token life);
    void Advance();
    std::size_t Count() const { return tasks.size(); }

private:
    static void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace Brindlecove::Engine
