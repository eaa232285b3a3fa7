/*
 * Runs an animator's state machine and writes the resulting poses to its rig. Each frame Advance
 * takes at most one open transition, moves time on, shows the pose and then raises the events it
 * passed. Time is counted in rounds of the clip, so 2.25 is a quarter into the third. Entering a
 * state sets time back to 0, restarts the blend and renews the visit that pending events depend
 * on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {
namespace {

/// Advances the live animators, in the order in which they were enabled.
class Animators : public System {
public:
    void Add(Animator& animator) { entries.push_back({&animator, animator.WhileEnabled()}); }

    void Animate() override {
        // An event's listener may enable more of them.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            // Copied, because Advance may add entries and so move the vector's storage. The count
            // is fixed beforehand, so animators added now wait for the next frame.
            const auto [animator, life] = entries[i];
            if (life.IsAlive()) animator->Advance(animator->ignoresTimeScale ? Time().realDelta : Time().delta);
        }
        // Erased after the loop, so no index shifts while it runs.
        std::erase_if(entries, [](const Entry& entry) { return !entry.life.IsAlive(); });
    }

private:
    struct Entry {
        Animator* animator;
        Lifetime::Token life;
    };
    std::vector<Entry> entries;
};

Pose Blend(const Pose& from, const Pose& to, float share) {
    // By the shorter way, or a weapon caught late in a spin would whirl back.
    const float turn = std::remainder(from.angle - to.angle, 360.f);
    // From 350 to 10 degrees, `turn` is -20: the angle goes from -10 through 0 to 10 instead of
    // sweeping back through 180.
    return {glm::mix(from.offset, to.offset, share), to.angle + turn * (1 - share),
            glm::mix(from.scale, to.scale, share), glm::mix(from.alpha, to.alpha, share)};
}

}  // namespace

Animator::Animator(const AnimationSet& set, Rig& rig) : set(set), rig(rig), poses(set.parts.size()) {
    // A part that the rig lacks gets no binding, and its tracks have no effect, so one set can
    // serve rigs with different parts.
    for (std::size_t i = 0; i < set.parts.size(); ++i)
        if (const auto part = rig.Plan().FindPart(set.parts[i])) bindings.push_back({i, *part});
    Reset();
}

void Animator::OnEnabled() {
    World::Get().Use<Animators>().Add(*this);
    ShowPose();
}

// Now and not when it is next enabled, which would undo what its owner's OnEnabled had just asked for.
void Animator::OnDisabled() { Reset(); }

void Animator::Reset() {
    values.clear();
    for (const auto& parameter : set.parameters) values.push_back(parameter.initial);
    Enter(set.start, 0);
}

std::optional<std::size_t> Animator::StateNamed(std::string_view name) const {
    const auto found = set.FindClip(name);
    if (!found) Log::Error("The animator of {} has no state named {}", Object().name, name);
    return found;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const auto next = StateNamed(stateName);
    if (!next) return;
    Enter(*next, 0);
    // Set after Enter, which zeroes it. Events before this point are not raised, since the next
    // step starts from here. Unlike CrossFade, Play also restarts the state it is already in.
    time = normalizedTime;
    ShowPose();
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    if (const auto next = StateNamed(stateName); next && *next != state) Enter(*next, seconds);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = set.FindParameter(name)) {
        values[*parameter] = value;
    } else if (std::ranges::find(missingParameters, name) == missingParameters.end()) {
        missingParameters.emplace_back(name);
        Log::Warning("The animator of {} has no parameter named {}", Object().name, name);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = set.FindParameter(name);
    return parameter ? values[*parameter] : 0;
}

float Animator::ClipLength(std::string_view clipName) const {
    const auto clip = set.FindClip(clipName);
    return clip ? set.clips[*clip].length : 0;
}

void Animator::Enter(std::size_t next, float fadeSeconds) {
    state = next;
    time = 0;
    visit.Renew();
    fadeLength = fadeSeconds;
    fadeElapsed = 0;
    // `poses` holds what was last shown, with any blend already mixed in. Without a fade the old
    // still may stay, as ShowPose reads it only while a blend runs.
    if (fadeSeconds > 0) fadingFrom = poses;
}

void Animator::Advance(float seconds) {
    // Taken first, so a newly entered state already gets this frame's step.
    TakeTransition();
    const Clip& clip = set.clips[state];
    // A negative speed counts as 0, so time never runs backwards here.
    const float pace = clip.speed ? std::max(values[*clip.speed], 0.f) : 1;
    // With a length of 2 seconds and a pace of 1.5, a step of 0.1 seconds adds 0.075.
    const double before = std::exchange(time, time + seconds * pace / clip.length);
    fadeElapsed += seconds;
    ShowPose();
    // Last, because a listener may enter another state, whose pose must not be overwritten by this
    // one's.
    RaiseEvents(before, time);
}

bool Animator::IsOpen(const AnimationSet::Transition& transition) const {
    if (transition.from && *transition.from != state) return false;
    // At exactly 1 the rule still waits: RaiseEvents leaves out the end of its span, so an event
    // at 1 is raised only by the step that goes beyond it.
    if (transition.atEnd && time <= 1) return false;
    // A rule from any state would restart its own clip every frame, unless it uses up a trigger.
    const bool usesTrigger = transition.condition && set.parameters[*transition.condition].isTrigger;
    if (!transition.from && transition.to == state && !usesTrigger) return false;
    return !transition.condition || (values[*transition.condition] > 0) != transition.negated;
}

void Animator::TakeTransition() {
    // The first open rule in the list wins. Only the trigger it uses is cleared; others stay set
    // for later frames.
    const auto open = std::ranges::find_if(set.transitions, [this](const auto& rule) { return IsOpen(rule); });
    if (open == set.transitions.end()) return;
    if (open->condition && set.parameters[*open->condition].isTrigger) values[*open->condition] = 0;
    Enter(open->to, open->fade);
}

void Animator::ShowPose() {
    const Clip& clip = set.clips[state];
    const auto at = static_cast<float>(clip.loops ? time - std::floor(time) : time);
    // Tracks multiply scales, so they need a fresh pose, and a part that this clip doesn't move
    // returns to its rest.
    std::ranges::fill(poses, Pose{});
    for (const Track& track : clip.tracks) track.Apply(at, poses[track.part]);
    for (const auto [animated, rigged] : bindings) {
        Pose& pose = poses[animated];
        // Written back into `poses`, so that a new blend can start from the mixture. At 0.1 of 0.4
        // seconds the new pose has a share of 0.25.
        if (fadeElapsed < fadeLength) pose = Blend(fadingFrom[animated], pose, fadeElapsed / fadeLength);
        rig.SetPose(rigged, pose);
    }
}

void Animator::RaiseEvents(double from, double to) {
    const Clip& clip = set.clips[state];
    // Once a listener enters a state, even the same one again, this token is dead and the
    // remaining events are dropped.
    const Lifetime::Token thisVisit = visit.Current();
    // From the round before, whose event at 1 may fall exactly on `from`.
    const int first = clip.loops ? std::max(static_cast<int>(from) - 1, 0) : 0;
    const int last = clip.loops ? static_cast<int>(to) : 0;
    for (int round = first; round <= last; ++round) {
        for (const Clip::Cue& event : clip.events) {
            const double at = round + static_cast<double>(event.time);
            // The start counts and the end doesn't, so an event on the border of two steps is
            // raised once, by the second. In a looping clip, a step from 0.9 to 2.1 raises an
            // event at 0.5 once, at 1.5.
            if (at >= from && at < to && thisVisit.IsAlive()) OnEvent(event.name);
        }
    }
}

}  // namespace Brindlecove::Engine
