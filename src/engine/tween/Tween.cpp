#include "engine/tween/Tween.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>

#include "engine/scene/Random.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

namespace {

/// Grows by whole pages, so that nothing in it ever moves.
template <class T>
class Pages {
public:
    T& operator[](std::uint32_t index) { return pages[index / kPage][index % kPage]; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(pages.size()) * kPage; }
    void Grow() { pages.push_back(std::make_unique<T[]>(kPage)); }

private:
    static constexpr std::uint32_t kPage = 256;
    std::vector<std::unique_ptr<T[]>> pages;
};

}  // namespace

/// The world's tweens, each in a slot of its own. A slot's two parts never move, so a reference to either holds for
/// as long as the tween lasts, whatever its calls begin meanwhile; once the tween is over, the slot is given out anew
/// under the next generation.
class Tween::Table : public System {
public:
    /// What each frame reads of a tween, in at most 80 bytes. Those of a crowd begun together lie side by side in a
    /// page, so that its moves are read from one stretch of memory, which the processor fetches ahead of the walk.
    struct Hot {
        Lifetime::Token life;
        double elapsed = 0;
        /// Until then, seeking would do nothing at all: a delayed call, or a step of a sequence, that is not yet due.
        double idleUntil = -1;
        /// Before then, a plain tween is only part way through its one run.
        double glideUntil = 0;
        float delay = 0, duration = 0;
        /// A plain move in the parent's space, which is what a crowd of sprites makes: it needs no call through
        /// `apply`, nor a look at the rest of the tween.
        SceneObject* glider = nullptr;
        Vec2 from{}, to{};
        Ease ease = Ease::OutQuad;
        bool realTime = false, inSequence = false, completed = false;
        /// Begun, with one run and no steps: most often it is only part way through that run.
        bool plain = false;
        bool glideBegun = false;
        /// In the list that the walk goes through, or waiting to join it: until the walk lets go of it, its slot is
        /// given to no other tween.
        bool listed = false;

        bool IsPlaying() const { return !completed && life.IsAlive(); }
        /// Whether the walk can let it go: it is over, or a sequence plays it.
        bool IsDone() const { return inSequence || !IsPlaying(); }
        /// How many runs it has played by then, and how far into the next.
        double RunsAt(double at) const { return (at - delay) / duration; }
    };
    static_assert(sizeof(Hot) <= 80);

    /// The rest of a tween, which a plain glide never reads.
    struct Cold {
        Lifetime existence;
        int loops = 1;
        Loop loopKind = Loop::Restart;
        int loop = 0;
        std::function<Apply()> begin;
        Apply apply;
        std::function<void()> onComplete;
        /// Its own: they end with it.
        std::vector<std::pair<float, std::uint32_t>> steps;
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
                const auto within = static_cast<float>(tween.RunsAt(at));
                *this = {timeBits, delayBits, durationBits, tween.ease, Progress(tween.ease, Loop::Restart, 0, within)};
            }
            return progress;
        }
    };

    static Table& Get() { return World::Get().Use<Table>(); }

    /// The table, if the handle's tween still has its slot.
    static Table* Of(const Tween& tween) { return tween.existence.IsAlive() ? &Get() : nullptr; }

    /// A tween that waits to be played, on its own or as a step.
    Tween Make(Lifetime::Token life, float duration) {
        std::uint32_t slot = 0;
        if (spare.empty()) {
            if (used == hot.Size()) {
                hot.Grow();
                cold.Grow();
            }
            slot = used++;
        } else {
            slot = spare.back();
            spare.pop_back();
        }
        hot[slot] = {.life = life, .duration = duration};
        Tween tween;
        tween.slot = slot;
        tween.existence = cold[slot].existence.Current();
        return tween;
    }

    /// Plays it on its own from the next walk, or from this one's end.
    void Play(std::uint32_t slot) {
        hot[slot].listed = true;
        (walking ? begun : playing).push_back(slot);
    }

    /// Those killed or taken as steps since the last walk are still listed, but no longer play.
    std::size_t Count() {
        const auto plays = [this](std::uint32_t slot) { return !hot[slot].IsDone(); };
        return std::ranges::count_if(playing, plays) + std::ranges::count_if(begun, plays);
    }

    /// After any change to its timing or its steps, and once it has begun.
    void Reschedule(std::uint32_t slot) {
        Hot& t = hot[slot];
        const Cold& c = cold[slot];
        const bool inert = !c.begin && !c.apply && !t.glider && c.steps.empty() && c.loops != kForever;
        t.idleUntil = inert ? Length(slot) - Clock::kTolerance : -1;
        t.plain = c.loops == 1 && c.steps.empty() && (c.apply || t.glideBegun);
        t.glideUntil = t.delay + t.duration - Clock::kTolerance;
    }

    float Length(std::uint32_t slot) { return hot[slot].delay + hot[slot].duration * std::max(cold[slot].loops, 1); }

    /// Only a tween that still plays, that no other sequence has, and that is not the sequence nor plays it, becomes a
    /// step: the sequence then owns its slot.
    void Insert(std::uint32_t sequence, float at, std::uint32_t step) {
        if (!hot[step].IsPlaying() || hot[step].inSequence || Plays(step, sequence)) return;
        hot[step].inSequence = true;
        cold[sequence].steps.emplace_back(at, step);
        hot[sequence].duration = std::max(hot[sequence].duration, at + Length(step));
        Reschedule(sequence);
    }

    void AdvanceTweens() override {
        // Nothing changes the frame's steps while it runs.
        const double steps[] = {Time().delta, Time().realDelta};
        Reading reading;
        // Those that go on are gathered at the front as the list is walked; those begun meanwhile wait aside.
        std::size_t kept = 0;
        walking = true;
        for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
            const std::uint32_t slot = playing[i];
            Hot& tween = hot[slot];
            if (tween.IsDone()) {
                Retire(slot);
                continue;
            }
            tween.elapsed += steps[tween.realTime];
            if (tween.elapsed >= tween.idleUntil) {
                try {
                    Seek(slot, tween.elapsed, reading);
                } catch (const std::exception& exception) {
                    tween.life = {};
                    Log::Uncaught(exception);
                }
                if (tween.IsDone()) {
                    Retire(slot);
                    continue;
                }
            }
            playing[kept++] = slot;
        }
        walking = false;
        playing.resize(kept);
        for (const std::uint32_t slot : begun)
            if (hot[slot].IsDone())
                Retire(slot);
            else
                playing.push_back(slot);
        begun.clear();
        // What is over is freed only now, since freeing a tween frees whatever its calls hold.
        for (const std::uint32_t slot : over) Free(slot);
        over.clear();
    }

    /// Puts it where it is that long after it was made.
    __attribute__((always_inline)) void Seek(std::uint32_t slot, double time, Reading& reading) {
        const Hot& t = hot[slot];
        if (time < t.delay) return;
        if (t.plain && time < t.glideUntil) return Put(slot, reading.Of(t, time));
        SeekAnywhere(slot, time, reading);
    }

    Pages<Hot> hot;
    Pages<Cold> cold;

private:
    void SeekAnywhere(std::uint32_t slot, double time, Reading& reading) {
        Hot& t = hot[slot];
        Cold& c = cold[slot];
        const bool over = (c.loops != kForever || t.duration <= 0) && time >= Length(slot) - Clock::kTolerance;
        const double played = over ? std::max(c.loops, 1) : t.RunsAt(time);
        const int loopNow = static_cast<int>(played) - over;
        const auto within = static_cast<float>(played - loopNow);

        if (c.begin || (t.glider && !t.glideBegun)) Begin(slot);
        if (c.apply || t.glideBegun) Put(slot, Progress(t.ease, c.loopKind, loopNow, within));
        if (loopNow > c.loop) {
            SeekSteps(slot, t.duration, reading);
            Rewind(slot);
            c.loop = loopNow;
        }
        SeekSteps(slot, within * t.duration, reading);

        if (!over || !t.IsPlaying()) return;
        t.completed = true;
        if (c.onComplete) c.onComplete();
    }

    /// Reads where it starts from, once its delay is over.
    void Begin(std::uint32_t slot) {
        Hot& t = hot[slot];
        Cold& c = cold[slot];
        if (c.begin) c.apply = std::exchange(c.begin, {})();
        if (t.glider) t.from = t.glider->LocalPosition();
        t.glideBegun = t.glider != nullptr;
        Reschedule(slot);
    }

    void Put(std::uint32_t slot, float progress) {
        const Hot& t = hot[slot];
        if (t.glideBegun)
            t.glider->SetLocalPosition(progress == 1 ? t.to : t.from + (t.to - t.from) * progress);
        else if (const Apply& apply = cold[slot].apply)
            apply(progress);
    }

    static float Progress(Ease ease, Loop kind, int loopNow, float within) {
        if (kind == Loop::Yoyo && loopNow % 2) return Eased(ease, 1 - within);
        return Eased(ease, within) + (kind == Loop::Incremental ? static_cast<float>(loopNow) : 0);
    }

    void SeekSteps(std::uint32_t slot, double time, Reading& reading) {
        // A step's call may add steps.
        const auto& steps = cold[slot].steps;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto [at, step] = steps[i];
            if (hot[slot].IsPlaying() && hot[step].IsPlaying()) Seek(step, time - at + Clock::kTolerance, reading);
        }
    }

    void Rewind(std::uint32_t slot) {
        hot[slot].completed = false;
        cold[slot].loop = 0;
        for (const auto& [at, step] : cold[slot].steps) Rewind(step);
    }

    /// Whether it is that tween or has it among its steps, however deep.
    bool Plays(std::uint32_t slot, std::uint32_t other) {
        return slot == other ||
               std::ranges::any_of(cold[slot].steps, [&](const auto& step) { return Plays(step.second, other); });
    }

    /// Takes it out of the walk. A sequence's step lives on in it.
    void Retire(std::uint32_t slot) {
        hot[slot].listed = false;
        if (!hot[slot].inSequence) over.push_back(slot);
    }

    /// Ends its handles, and lets go of its calls and its steps. A step that the walk still lists, because its
    /// sequence took it after the walk had passed it, is only ended: the walk frees it again when it lets go.
    void Free(std::uint32_t slot) {
        Cold& c = cold[slot];
        c.existence.Renew();
        const auto steps = std::exchange(c.steps, {});
        c.loops = 1;
        c.loopKind = Loop::Restart;
        c.loop = 0;
        c.begin = {};
        c.apply = {};
        c.onComplete = {};
        for (const auto& [at, step] : steps) Free(step);
        if (Hot& t = hot[slot]; t.listed) {
            t.inSequence = false;
            t.life = {};
            return;
        }
        spare.push_back(slot);
    }

    std::uint32_t used = 0;
    std::vector<std::uint32_t> spare;
    /// The slots of those that play on their own, and of those begun during the walk.
    std::vector<std::uint32_t> playing, begun;
    std::vector<std::uint32_t> over;
    bool walking = false;
};

Tween Tween::Make(Entity& owner, float seconds, std::function<Apply()> begin) {
    Table& table = Table::Get();
    const Tween tween = table.Make(owner.TweenLife(), seconds);
    table.cold[tween.slot].begin = std::move(begin);
    table.Reschedule(tween.slot);
    table.Play(tween.slot);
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
    const Tween tween = Make(object, seconds, {});
    Table& table = Table::Get();
    table.hot[tween.slot].glider = &object;
    table.hot[tween.slot].to = to;
    table.Reschedule(tween.slot);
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
    if (Table* table = Table::Of(*this); table && Table::Of(step)) table->Insert(slot, at, step.slot);
    return *this;
}

Tween Tween::Then(const Tween& next) const {
    Table* table = Table::Of(*this);
    return table ? Insert(table->hot[slot].duration, next) : *this;
}

Tween Tween::Join(const Tween& alongside) const {
    Table* table = Table::Of(*this);
    if (!table) return *this;
    const auto& steps = table->cold[slot].steps;
    return Insert(steps.empty() ? 0 : steps.back().first, alongside);
}

Tween Tween::Wait(float seconds) const {
    if (Table* table = Table::Of(*this)) {
        table->hot[slot].duration += seconds;
        table->Reschedule(slot);
    }
    return *this;
}

Tween Tween::Call(std::function<void()> call) const {
    // A sequence that is no longer playing would not take the step, and nothing else would ever free it.
    Table* table = Table::Of(*this);
    if (!table || !table->hot[slot].IsPlaying()) return *this;
    const Tween step = table->Make(table->hot[slot].life, 0);
    table->cold[step.slot].onComplete = std::move(call);
    table->Reschedule(step.slot);
    return Then(step);
}

Tween Tween::With(Ease ease) const {
    if (Table* table = Table::Of(*this)) table->hot[slot].ease = ease;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    if (Table* table = Table::Of(*this)) {
        table->hot[slot].delay = delaySeconds;
        table->Reschedule(slot);
    }
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    if (Table* table = Table::Of(*this)) {
        table->cold[slot].loops = count;
        table->cold[slot].loopKind = kind;
        table->Reschedule(slot);
    }
    return *this;
}

Tween Tween::InRealTime() const {
    if (Table* table = Table::Of(*this)) table->hot[slot].realTime = true;
    return *this;
}

Tween Tween::InGameTime() const {
    if (Table* table = Table::Of(*this)) table->hot[slot].realTime = false;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (Table* table = Table::Of(*this)) table->cold[slot].onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const {
    Table* table = Table::Of(*this);
    return table && table->hot[slot].IsPlaying();
}

void Tween::Kill() const {
    if (Table* table = Table::Of(*this)) table->hot[slot].life = {};
}

void Tween::await_suspend(Routine::Frame frame) const {
    Until([awaited = *this] { return !awaited.IsPlaying(); }).await_suspend(frame);
}

std::size_t Tween::Count() { return Table::Get().Count(); }

}  // namespace Brindlecove::Engine
