#include "engine/tween/Tween.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/scene/Random.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

struct Tween::State {
    /// What each frame reads of a tween. While it plays on its own, this lives in the list of those playing, side by
    /// side with the rest of them, so that a crowd's moves are read from one stretch of memory; otherwise in the state.
    struct Hot {
        Lifetime::Token life;
        double elapsed = 0;
        /// Until then, seeking would do nothing at all: a delayed call, or a step of a sequence, that is not yet due.
        double idleUntil = -1;
        /// From the one to the other, a plain glide is only part way through its one run; otherwise neither is reached.
        double glideFrom = std::numeric_limits<double>::infinity(), glideUntil = 0;
        float delay = 0, duration = 0;
        /// A plain move in the parent's space, which is what a crowd of sprites makes: it needs no call through
        /// `apply`.
        SceneObject* glider = nullptr;
        Vec2 from{}, to{};
        Ease ease = Ease::OutQuad;
        bool realTime = false, inSequence = false, completed = false;
        /// Begun, with one run and no steps: most often it is only part way through that run.
        bool plain = false;
        bool glideBegun = false;

        bool IsPlaying() const { return !completed && life.IsAlive(); }
        /// Whether the list of those playing can let it go: it is over, or a sequence plays it.
        bool IsDone() const { return inSequence || !IsPlaying(); }
    };

    struct Step {
        float at;
        std::shared_ptr<State> tween;
    };
    /// The progress last worked out. A crowd's tweens mostly begin together and ease alike, so the next one that is
    /// as far along in its only run takes it as it is, without a division on the way.
    /// It is taken again only for the very same figures, bit for bit.
    struct Reading {
        std::uint64_t time = ~std::uint64_t{0};
        std::uint32_t delay = 0, duration = 0;
        Ease ease{};
        float progress = std::numeric_limits<float>::quiet_NaN();

        float Of(const Hot& tween, double at) {
            const auto timeBits = std::bit_cast<std::uint64_t>(at);
            const auto delayBits = std::bit_cast<std::uint32_t>(tween.delay);
            const auto durationBits = std::bit_cast<std::uint32_t>(tween.duration);
            if (timeBits != time || delayBits != delay || durationBits != duration || tween.ease != ease) {
                const auto within = static_cast<float>((at - tween.delay) / tween.duration);
                *this = {timeBits, delayBits, durationBits, tween.ease, Progress(tween.ease, Loop::Restart, 0, within)};
            }
            return progress;
        }
    };

    State(Lifetime::Token life, float duration) {
        own.life = life;
        own.duration = duration;
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Its own copy, read whenever the list of those playing does not hold it.
    Hot own;
    Hot* hot = &own;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    int loop = 0;
    std::function<Apply()> begin;
    Apply apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;

    // A call may begin a tween, which can move where the list keeps `hot`: it is read afresh after any call.
    bool IsPlaying() const { return hot->IsPlaying(); }
    float Length() const { return hot->delay + hot->duration * std::max(loops, 1); }
    /// After any change to its timing or its steps, and once it has begun.
    void Reschedule() {
        Hot& t = *hot;
        const bool inert = !begin && !apply && !t.glider && steps.empty() && loops != kForever;
        t.idleUntil = inert ? Length() - Clock::kTolerance : -1;
        t.plain = loops == 1 && steps.empty() && (apply || t.glideBegun);
        // Its length is then only its delay and one run.
        t.glideFrom = t.plain && t.glideBegun ? t.delay : std::numeric_limits<double>::infinity();
        t.glideUntil = t.delay + t.duration - Clock::kTolerance;
    }

    /// Puts it where it is that long after it was made.
    void Seek(double time, Reading& reading) {
        const Hot& t = *hot;
        if (time < t.delay) return;
        if (t.plain && time < t.glideUntil) return Put(reading.Of(t, time));
        SeekAnywhere(time, reading);
    }

    void SeekAnywhere(double time, Reading& reading) {
        const bool over = (loops != kForever || hot->duration <= 0) && time >= Length() - Clock::kTolerance;
        const double played = over ? std::max(loops, 1) : (time - hot->delay) / hot->duration;
        const int loopNow = static_cast<int>(played) - over;
        const auto within = static_cast<float>(played - loopNow);

        if (begin || (hot->glider && !hot->glideBegun)) Begin();
        if (apply || hot->glideBegun) Put(Progress(hot->ease, loopKind, loopNow, within));
        if (loopNow > loop) {
            SeekSteps(hot->duration, reading);
            Rewind();
            loop = loopNow;
        }
        SeekSteps(within * hot->duration, reading);

        if (!over || !IsPlaying()) return;
        hot->completed = true;
        if (onComplete) onComplete();
    }

    /// Reads where it starts from, once its delay is over.
    void Begin() {
        if (begin) apply = std::exchange(begin, {})();
        Hot& t = *hot;
        if (t.glider) t.from = t.glider->LocalPosition();
        t.glideBegun = t.glider != nullptr;
        Reschedule();
    }

    void Put(float progress) {
        if (hot->glideBegun)
            Glide(*hot, progress);
        else if (apply)
            apply(progress);
    }

    static void Glide(const Hot& t, float progress) {
        t.glider->SetLocalPosition(progress == 1 ? t.to : t.from + (t.to - t.from) * progress);
    }

    static float Progress(Ease ease, Loop kind, int loopNow, float within) {
        if (kind == Loop::Yoyo && loopNow % 2) return Eased(ease, 1 - within);
        return Eased(ease, within) + (kind == Loop::Incremental ? static_cast<float>(loopNow) : 0);
    }

    void SeekSteps(double time, Reading& reading) {
        for (const auto& [at, tween] : steps)
            if (IsPlaying() && tween->IsPlaying()) tween->Seek(time - at + Clock::kTolerance, reading);
    }

    void Rewind() {
        hot->completed = false;
        loop = 0;
        for (const Step& step : steps) step.tween->Rewind();
    }
};

namespace {

class Tweens : public System {
public:
    /// One that plays on its own: what each frame reads, and the rest of it.
    struct Entry {
        Tween::State::Hot hot;
        std::shared_ptr<Tween::State> state;
    };

    ~Tweens() override {
        // Handles may outlast the list.
        for (Entry& entry : playing) HandBack(entry);
    }

    void Add(std::shared_ptr<Tween::State> state) {
        // While the list is walked, its entries stay where they are: those begun meanwhile wait aside.
        Append(walking ? begun : playing, {*state->hot, std::move(state)});
    }

    std::size_t Count() const { return playing.size() + begun.size(); }

    void AdvanceTweens() override {
        // Nothing changes the frame's steps while it runs.
        const double steps[] = {Time().delta, Time().realDelta};
        Tween::State::Reading reading;
        // Those that go on are gathered at the front as the list is walked.
        std::size_t kept = 0;
        const std::size_t count = playing.size();
        walking = true;
        // Nothing is added to it during the walk.
        Entry* const entries = playing.data();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = entries[i];
            Tween::State::Hot& tween = entry.hot;
            if (tween.IsDone()) {
                Retire(entry);
                continue;
            }
            tween.elapsed += steps[tween.realTime];
            if (tween.elapsed >= tween.idleUntil) {
                if (tween.elapsed >= tween.glideFrom && tween.elapsed < tween.glideUntil) {
                    // The plain glide, as Seek would put it.
                    Tween::State::Glide(tween, reading.Of(tween, tween.elapsed));
                } else {
                    try {
                        entry.state->Seek(tween.elapsed, reading);
                    } catch (const std::exception& exception) {
                        tween.life = {};
                        Log::Uncaught(exception);
                    }
                    if (tween.IsDone()) {
                        Retire(entry);
                        continue;
                    }
                }
            }
            if (kept != i) {
                entries[kept] = std::move(entry);
                Point(entries[kept]);
            }
            ++kept;
        }
        walking = false;
        playing.resize(kept);
        // Those that were begun during the walk come after.
        for (Entry& entry : begun)
            if (entry.hot.IsDone())
                Retire(entry);
            else
                Append(playing, std::move(entry));
        begun.clear();
        // What is over is freed only now, since freeing a tween frees whatever its calls hold.
        over.clear();
    }

private:
    static void Point(Entry& entry) { entry.state->hot = &entry.hot; }

    /// Adds an entry, and points every state at its entry again if the list has moved them.
    static void Append(std::vector<Entry>& list, Entry&& entry) {
        const Entry* const before = list.data();
        list.push_back(std::move(entry));
        if (list.data() == before) return Point(list.back());
        for (Entry& moved : list) Point(moved);
    }

    /// Hands what the entry holds back to its state.
    static void HandBack(Entry& entry) {
        Tween::State& state = *entry.state;
        state.own = entry.hot;
        state.hot = &state.own;
    }

    /// Takes it out of the walk; the entry is left empty, to be filled by one that goes on.
    void Retire(Entry& entry) {
        HandBack(entry);
        over.push_back(std::move(entry.state));
    }

    std::vector<Entry> playing, begun;
    std::vector<std::shared_ptr<Tween::State>> over;
    bool walking = false;
};

}  // namespace

Tween Tween::Make(Entity& owner, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.state = std::make_shared<State>(owner.TweenLife(), seconds);
    tween.state->begin = std::move(begin);
    tween.state->Reschedule();
    World::Get().Use<Tweens>().Add(tween.state);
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
    tween.state->hot->glider = &object;
    tween.state->hot->to = to;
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
    step.state->hot->inSequence = true;
    state->steps.push_back({at, step.state});
    state->hot->duration = std::max(state->hot->duration, at + step.state->Length());
    state->Reschedule();
    return *this;
}

Tween Tween::Then(const Tween& next) const { return Insert(state->hot->duration, next); }

Tween Tween::Join(const Tween& alongside) const {
    return Insert(state->steps.empty() ? 0 : state->steps.back().at, alongside);
}

Tween Tween::Wait(float seconds) const {
    state->hot->duration += seconds;
    state->Reschedule();
    return *this;
}

Tween Tween::Call(std::function<void()> call) const {
    Tween step;
    step.state = std::make_shared<State>(state->hot->life, 0);
    step.state->onComplete = std::move(call);
    step.state->Reschedule();
    return Then(step);
}

Tween Tween::With(Ease ease) const {
    state->hot->ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    state->hot->delay = delaySeconds;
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
    state->hot->realTime = true;
    return *this;
}

Tween Tween::InGameTime() const {
    state->hot->realTime = false;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const { return state && state->IsPlaying(); }

void Tween::Kill() const {
    if (state) state->hot->life = {};
}

void Tween::await_suspend(Routine::Frame frame) const {
    Until([awaited = state] { return !awaited->IsPlaying(); }).await_suspend(frame);
}

std::size_t Tween::Count() { return World::Get().Use<Tweens>().Count(); }

}  // namespace Brindlecove::Engine
