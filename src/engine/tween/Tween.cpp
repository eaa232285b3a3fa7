#include "engine/tween/Tween.h"

#include <limits>
#include <numbers>

#include "engine/scene/Random.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

struct Tween::State {
    struct Step {
        float at;
        std::shared_ptr<State> tween;
    };
    /// The progress last worked out. A crowd's tweens mostly begin together and ease alike, so the next one that is
    /// as far along in its only run takes it as it is, without a division on the way.
    struct Reading {
        double time = std::numeric_limits<double>::quiet_NaN();
        float delay = 0, duration = 0;
        Ease ease{};
        float progress = 0;

        float Of(const State& tween, double at) {
            if (at != time || tween.delay != delay || tween.duration != duration || tween.ease != ease) {
                const auto within = static_cast<float>((at - tween.delay) / tween.duration);
                *this = {at, tween.delay, tween.duration, tween.ease, tween.Progress(0, within)};
            }
            return progress;
        }
    };

    // What each frame reads of every tween comes first, about one cache line's worth, so that each of a battle's
    // thousands of waiting calls, and each of a crowd's moves, costs little more than one. The state is not aligned to
    // a line: an aligned allocation costs several times a plain one, and a cast makes a thousand states at once.
    Lifetime::Token life;
    bool realTime = false, inSequence = false, completed = false;
    /// Begun, with one run and no steps: most often it is only part way through that run.
    bool plain = false;
    bool glideBegun = false;
    Ease ease = Ease::OutQuad;
    double elapsed = 0;
    /// Until then, seeking would do nothing at all: a delayed call, or a step of a sequence, that is not yet due.
    double idleUntil = -1;
    float delay = 0, duration = 0;
    /// A plain move in the parent's space, which is what a crowd of sprites makes: it needs no call through `apply`.
    SceneObject* glider = nullptr;
    Vec2 from{}, to{};

    int loops = 1;
    Loop loopKind = Loop::Restart;
    int loop = 0;
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;

    bool IsPlaying() const { return !completed && life.IsAlive(); }
    /// Whether the list of those playing can let it go: it is over, or a sequence plays it.
    bool IsDone() const { return inSequence || !IsPlaying(); }
    float Length() const { return delay + duration * std::max(loops, 1); }
    /// After any change to its timing or its steps, and once it has begun.
    void Reschedule() {
        const bool inert = !begin && !apply && !glider && steps.empty() && loops != kForever;
        idleUntil = inert ? Length() - Clock::kTolerance : -1;
        plain = loops == 1 && steps.empty() && (apply || glideBegun);
    }

    /// Puts it where it is that long after it was made.
    void Seek(double time, Reading& reading) {
        if (time < delay) return;
        // Its length is then only its delay and one run.
        if (plain && time < delay + duration - Clock::kTolerance) return Put(reading.Of(*this, time));
        SeekAnywhere(time, reading);
    }

    void SeekAnywhere(double time, Reading& reading) {
        const bool over = (loops != kForever || duration <= 0) && time >= Length() - Clock::kTolerance;
        const double played = over ? std::max(loops, 1) : (time - delay) / duration;
        const int loopNow = static_cast<int>(played) - over;
        const auto within = static_cast<float>(played - loopNow);

        if (begin || (glider && !glideBegun)) Begin();
        if (apply || glideBegun) Put(Progress(loopNow, within));
        if (loopNow > loop) {
            SeekSteps(duration, reading);
            Rewind();
            loop = loopNow;
        }
        SeekSteps(within * duration, reading);

        if (!over || !IsPlaying()) return;
        completed = true;
        if (onComplete) onComplete();
    }

    /// Reads where it starts from, once its delay is over.
    void Begin() {
        if (begin) apply = std::exchange(begin, {})();
        if (glider) from = glider->LocalPosition();
        glideBegun = glider != nullptr;
        Reschedule();
    }

    void Put(float progress) {
        if (glideBegun)
            glider->SetLocalPosition(progress == 1 ? to : from + (to - from) * progress);
        else if (apply)
            apply(progress);
    }

    float Progress(int loopNow, float within) const {
        if (loopKind == Loop::Yoyo && loopNow % 2) return Eased(ease, 1 - within);
        return Eased(ease, within) + (loopKind == Loop::Incremental ? static_cast<float>(loopNow) : 0);
    }

    void SeekSteps(double time, Reading& reading) {
        for (const auto& [at, tween] : steps)
            if (IsPlaying() && tween->IsPlaying()) tween->Seek(time - at + Clock::kTolerance, reading);
    }

    void Rewind() {
        completed = false;
        loop = 0;
        for (const Step& step : steps) step.tween->Rewind();
    }
};

namespace {

class Tweens : public System {
    static constexpr std::size_t kAhead = 8;

public:
    std::vector<std::shared_ptr<Tween::State>> playing;

    void AdvanceTweens() override {
        // Nothing changes the frame's steps while it runs.
        const double realStep = Time().realDelta, gameStep = Time().delta;
        Tween::State::Reading reading;
        // Those that go on are gathered at the front as the list is walked. What is over is freed only after the walk,
        // since freeing a tween frees whatever its calls hold.
        std::size_t kept = 0;
        const std::size_t count = playing.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Most are only glanced at, so the time goes in fetching each from memory: ask for a few ahead at once.
            if (i + kAhead < count) __builtin_prefetch(playing[i + kAhead].get());
            Tween::State& tween = *playing[i];
            if (tween.IsDone()) continue;
            tween.elapsed += tween.realTime ? realStep : gameStep;
            if (tween.elapsed >= tween.idleUntil) {
                try {
                    tween.Seek(tween.elapsed, reading);
                } catch (const std::exception& exception) {
                    tween.life = {};
                    Log::Uncaught(exception);
                }
                if (tween.IsDone()) continue;
            }
            if (kept != i) std::swap(playing[kept], playing[i]);
            ++kept;
        }
        // Those that were begun during the walk come after.
        for (std::size_t i = count; i < playing.size(); ++i)
            if (!playing[i]->IsDone()) std::swap(playing[kept++], playing[i]);
        playing.resize(kept);
    }
};

}  // namespace

Tween Tween::Make(Entity& owner, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.state = std::make_shared<State>(State{.life = owner.TweenLife(), .duration = seconds});
    tween.state->begin = std::move(begin);
    tween.state->Reschedule();
    World::Get().Use<Tweens>().playing.push_back(tween.state);
    return tween;
}

Tween Tween::Move(SceneObject& object, Vec2 to, float seconds) { return Jump(object, to, 0, seconds); }

Tween Tween::MoveX(SceneObject& object, float to, float seconds) { return MoveAxis(object, 0, false, to, seconds); }
Tween Tween::MoveY(SceneObject& object, float to, float seconds) { return MoveAxis(object, 1, false, to, seconds); }

Tween Tween::Jump(SceneObject& object, Vec2 to, float height, float seconds) {
    return Make(object, seconds, [&object, to, height]() -> Apply {
        return [&object, to, height, from = object.Position()](float t) {
            object.SetPosition(glm::mix(from, to, t) + Vec2{0, 4 * height * t * (1 - t)});
        };
    });
}

Tween Tween::MoveLocal(SceneObject& object, Vec2 to, float seconds) {
    Tween tween = Make(object, seconds, {});
    tween.state->glider = &object;
    tween.state->to = to;
    tween.state->Reschedule();
    return tween;
}

Tween Tween::MoveLocalX(SceneObject& object, float to, float seconds) { return MoveAxis(object, 0, true, to, seconds); }
Tween Tween::MoveLocalY(SceneObject& object, float to, float seconds) { return MoveAxis(object, 1, true, to, seconds); }

Tween Tween::MoveAxis(SceneObject& object, int axis, bool local, float to, float seconds) {
    const auto get = [&object, local] { return local ? object.LocalPosition() : object.Position(); };
    const auto set = [&object, local, get, axis](float value) {
        Vec2 position = get();
        position[axis] = value;
        if (local)
            object.SetLocalPosition(position);
        else
            object.SetPosition(position);
    };
    return Property(
        object, [get, axis] { return get()[axis]; }, set, to, seconds);
}

Tween Tween::Shake(SceneObject& object, float strength, float seconds, float vibrato, bool fadeOut) {
    const auto begin = [=, &object]() -> Apply {
        // Each jolt goes roughly the opposite way to the one before.
        const int jolts = std::max(2, static_cast<int>(seconds * vibrato));
        std::vector<Vec2> path(jolts + 1, object.LocalPosition());
        float heading = Random::Range(0, 360);
        for (int i = 1; i < jolts; ++i) {
            path[i] += Direction(heading) * strength * (fadeOut ? 1 - (i - 1.f) / jolts : 1);
            heading += Random::Range(90, 270);
        }
        return [&object, path, jolts](float t) {
            const int jolt = std::min(static_cast<int>(t * jolts), jolts - 1);
            object.SetLocalPosition(glm::mix(path[jolt], path[jolt + 1], t * jolts - jolt));
        };
    };
    return Make(object, seconds, begin).With(Ease::Linear);
}

Tween Tween::Scale(SceneObject& object, Vec2 to, float seconds) {
    const auto set = [&object](Vec2 scale) { object.SetScale(scale); };
    return Property(
        object, [&object] { return object.Scale(); }, set, to, seconds);
}

Tween Tween::Punch(SceneObject& object, float amount, float seconds, int swings) {
    const auto begin = [=, &object]() -> Apply {
        return [=, &object, rest = object.Scale()](float t) {
            object.SetScale(rest + amount * (1 - t) * std::sin(t * swings * std::numbers::pi_v<float>));
        };
    };
    return Make(object, seconds, begin).With(Ease::Linear);
}

Tween Tween::Rotate(SceneObject& object, float toDegrees, float seconds) {
    const auto set = [&object](float angle) { object.SetAngle(angle); };
    return Property(
        object, [&object] { return object.Angle(); }, set, toDegrees, seconds);
}

Tween Tween::Resize(SceneObject& object, Vec2 to, float seconds) {
    const auto set = [&object](Vec2 size) { object.SetSize(size); };
    return Property(
        object, [&object] { return object.Size(); }, set, to, seconds);
}

Tween Tween::Value(Entity& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Property(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::DelayedCall(Entity& owner, float seconds, std::function<void()> call) {
    return Make(owner, seconds, {}).InRealTime().OnComplete(std::move(call));
}

Tween Tween::Sequence(Entity& owner) { return Make(owner, 0, {}); }

Tween Tween::Insert(float at, const Tween& step) const {
    step.state->inSequence = true;
    state->steps.push_back({at, step.state});
    state->duration = std::max(state->duration, at + step.state->Length());
    state->Reschedule();
    return *this;
}

Tween Tween::Then(const Tween& next) const { return Insert(state->duration, next); }

Tween Tween::Join(const Tween& alongside) const {
    return Insert(state->steps.empty() ? 0 : state->steps.back().at, alongside);
}

Tween Tween::Wait(float seconds) const {
    state->duration += seconds;
    state->Reschedule();
    return *this;
}

Tween Tween::Call(std::function<void()> call) const {
    Tween step;
    step.state = std::make_shared<State>(State{.life = state->life, .onComplete = std::move(call)});
    step.state->Reschedule();
    return Then(step);
}

Tween Tween::With(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    state->delay = delaySeconds;
    state->Reschedule();
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    state->loops = count;
    state->loopKind = kind;
    state->Reschedule();
    return *this;
}

Tween Tween::InRealTime() const {
    state->realTime = true;
    return *this;
}

Tween Tween::InGameTime() const {
    state->realTime = false;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const { return state && state->IsPlaying(); }

void Tween::Kill() const {
    if (state) state->life = {};
}

void Tween::await_suspend(Routine::Frame frame) const {
    Until([awaited = state] { return !awaited->IsPlaying(); }).await_suspend(frame);
}

std::size_t Tween::Count() { return World::Get().Use<Tweens>().playing.size(); }

}  // namespace Brindlecove::Engine
