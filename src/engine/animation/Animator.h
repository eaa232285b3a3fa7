#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationSet.h"
#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

class Rig;

/// Plays clips on a rig, and moves between them as its parameters and its file's rules say. When it is disabled it
/// forgets its state and its parameters, so a pooled figure begins each life at the start.
class Animator : public Component {
public:
    Animator(const AnimationSet& set, Rig& rig);

    /// Raised with an event's name as the current clip passes it.
    Event<const std::string&> OnEvent;
    /// Goes on at its own pace while the game is paused or sped up.
    bool ignoresTimeScale = false;

    /// Jumps to a state, that far through its clip.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Blends into a state from the present pose. It does nothing if that is the state already.
    void CrossFade(std::string_view stateName, float seconds);

    /// A parameter that the file lacks is warned of once and passed over.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    float GetFloat(std::string_view name) const;

    /// During a blend, the state that is being entered.
    const std::string& State() const { return set.clips[state].name; }
    /// How many times the state's clip has been played through: 1 at its first end, and counting on.
    float NormalizedTime() const { return static_cast<float>(time); }
    /// In seconds at its plain pace; 0 if there is no such clip.
    float ClipLength(std::string_view clipName) const;
    const std::vector<Clip>& Clips() const { return set.clips; }

    /// The world calls this once a frame, after tweens.
    void Advance(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// A part that the clips move and the rig has.
    struct Binding {
        std::size_t animated, rigged;
    };

    void Reset();
    std::optional<std::size_t> StateNamed(std::string_view name) const;
    void Enter(std::size_t next, float fadeSeconds);
    bool IsOpen(const AnimationSet::Transition& transition) const;
    void TakeTransition();
    void ShowPose();
    void RaiseEvents(double from, double to);

    const AnimationSet& set;
    Rig& rig;
    std::vector<Binding> bindings;
    std::vector<float> values;
    std::vector<std::string> missingParameters;

    std::size_t state = 0;
    double time = 0;
    /// Ends whenever a state is entered.
    Lifetime visit;

    /// A blend starts from a still of the pose, so it is smooth even when it cuts into another blend.
    std::vector<Pose> poses, fadingFrom;
    float fadeLength = 0, fadeElapsed = 0;
};

}  // namespace Brindlecove::Engine
