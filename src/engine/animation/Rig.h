#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/RigPlan.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlecove::Engine {

/// A cut-out figure: an object for each part, hung joint on joint, and the animators that move them. Its own object
/// stands between the figure's feet and no clip moves it, so the game is free to squash, flip or place it.
class Rig : public Component {
public:
    /// Use AddRig, which also builds the parts.
    explicit Rig(const RigPlan& plan) : plan(plan) {}

    /// Those of the parts that have a sprite, in the file's order.
    const std::vector<Ref<SpriteRenderer>>& Renderers() const { return renderers; }
    /// The figure's own animator first, then those of its parts.
    const std::vector<Ref<Animator>>& Animators() const { return animators; }
    /// Missing if the figure has none of its own.
    Animator* BodyAnimator() const { return Object().Get<Animator>(); }
    /// The first that is on a part, such as a weapon's; missing if there is none.
    Animator* PartAnimator() const;

    /// Sorts and tints the figure as a whole; its parts' orders only count within it.
    SortingGroup& Group() const { return *Object().Get<SortingGroup>(); }

    SceneObject* FindPart(std::string_view name) const;
    /// Throws if there is no such part.
    SceneObject& Part(std::string_view name) const;

    const RigPlan& Plan() const { return plan; }
    /// Sets a part off from its rest. Its alpha also fades what hangs on it.
    void SetPose(std::size_t part, const Pose& pose);

private:
    friend Rig& AddRig(SceneObject& parent, const std::string& name, const RigPlan& plan);

    struct Joint {
        Ref<SceneObject> object;
        Ref<SpriteRenderer> renderer;
        float posedAlpha = 1;
        /// With its ancestors', as last given to the renderer.
        float shownAlpha = 1;
    };

    void Build();
    void ShowAlphas();

    const RigPlan& plan;
    std::vector<Joint> joints;
    std::vector<Ref<SpriteRenderer>> renderers;
    std::vector<Ref<Animator>> animators;
};

/// Makes a child of `parent` that holds the figure of `assets/rigs/<name>.json`, in world units.
Rig& AddRig(SceneObject& parent, const std::string& name);
/// The plan must outlive the figure.
Rig& AddRig(SceneObject& parent, const std::string& name, const RigPlan& plan);

}  // namespace Brindlecove::Engine
