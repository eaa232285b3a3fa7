/*
 * Keeps one Task for each started routine and resumes its innermost coroutine when that one's wait
 * is over. A wait stores its frame and wake time in the Task; Advance tests these and resumes the
 * frame. Routines that await each other pass control directly between their coroutines and share
 * the Task of the outermost.
 */
#include "engine/scene/Routine.h"

#include "engine/Log.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

/// A started routine with the chain of routines that it awaits, and what the innermost one is waiting for.
struct Task {
    Routine routine;
    Lifetime::Token life;
    std::coroutine_handle<> innermost;
    std::uint64_t waitingSince = 0;
    const double* clock = nullptr;
    double wakeTime = 0;
    std::function<bool()> condition;

    bool IsRunning() const { return life.IsAlive(); }
    // An empty token is never alive. The coroutine itself is not destroyed here, as it may be the
    // one calling.
    void Stop() { life = {}; }

    void Wait(std::coroutine_handle<> frame, const double& onClock, float seconds, std::function<bool()> until = {}) {
        innermost = frame;
        waitingSince = World::Get().Time().frame;
        clock = &onClock;
        wakeTime = onClock + seconds - Clock::kTolerance;
        condition = std::move(until);
    }

    bool IsDue() const {
        // A wait is never due in the frame that began it, so NextFrame, with zero seconds, still
        // lasts until a later one. The condition is tested last, once the clock allows.
        return waitingSince != World::Get().Time().frame && *clock >= wakeTime && (!condition || condition());
    }
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // The outermost routine has no caller, so control returns to Resume. It also does if the task
    // was stopped meanwhile, and the caller then stays suspended.
    return promise.caller && promise.task->IsRunning() ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    // Sharing the task lets a wait at any depth register itself as the innermost.
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    if (!caller.promise().task->IsRunning()) return std::noop_coroutine();
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().exception) std::rethrow_exception(frame.promise().exception);
}

bool RoutineHandle::IsRunning() const {
    const auto locked = task.lock();
    return locked && locked->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto locked = task.lock()) locked->Stop();
}

void Seconds::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Wait(frame, World::Get().Time().now, seconds);
}

void RealSeconds::await_suspend(Routine::Frame frame) const {
    frame.promise().task->Wait(frame, World::Get().Time().realNow, seconds);
}

void Until::await_suspend(Routine::Frame frame) const {
    // Real time with no delay, so the condition is tested even while game time stands still.
    frame.promise().task->Wait(frame, World::Get().Time().realNow, 0, condition);
}

RoutineHandle Routines::Start(Routine routine, Lifetime::Token life) {
    const Routine::Frame frame = routine.frame;
    const auto task = std::make_shared<Task>(Task{std::move(routine), life, frame});
    frame.promise().task = task.get();
    Resume(*task);
    // Kept only if it is still waiting; one that ended in its first stretch is released when this
    // returns.
    if (task->IsRunning()) tasks.push_back(task);
    return RoutineHandle(task);
}

void Routines::Advance() {
    // The count is taken beforehand, so routines started during the pass are first looked at in
    // the next one.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        try {
            if (task.IsRunning() && task.IsDue()) Resume(task);
        } catch (const std::exception& fromCondition) {
            // Without this, a throwing condition would throw again in every later pass.
            task.Stop();
            Log::Uncaught(fromCondition);
        }
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Routines::Resume(Task& task) {
    task.innermost.resume();
    if (!task.routine.frame.done()) return;
    task.Stop();
    // Rethrows what the outermost routine left uncaught, inside the guard.
    Log::Guarded([&] { task.routine.await_resume(); });
}

}  // namespace Brindlecove::Engine
