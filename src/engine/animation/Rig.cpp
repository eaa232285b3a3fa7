/*
 * Builds a figure's objects from its plan and puts poses on them. AddRig makes the child object,
 * and Build fills `joints` in the plan's order, so one index serves for both a part and its joint.
 * Animators then call SetPose with that index, and ShowAlphas carries fades from parents to
 * children.
 */
#include "engine/animation/Rig.h"

namespace Brindlecove::Engine {

Rig& AddRig(SceneObject& parent, const std::string& name) { return AddRig(parent, name, RigPlan::Named(name)); }

Rig& AddRig(SceneObject& parent, const std::string& name, const RigPlan& plan) {
    const auto build = [&](SceneObject& figure) { figure.Add<Rig>(plan).Build(); };
    return *parent.Instantiate({name, build}).Get<Rig>();
}

void Rig::Build() {
    Object().Add<SortingGroup>();
    if (plan.animation) animators.emplace_back(Object().Add<Animator>(*plan.animation, *this));
    for (const RigPlan::Part& part : plan.parts) {
        // A plan's parent always comes before its children, so its joint already exists.
        SceneObject& object = (part.parent ? *joints[*part.parent].object : Object()).AddChild(part.name);
        Joint& joint = joints.emplace_back(Joint{object});
        if (part.sprite) {
            joint.renderer = renderers.emplace_back(object.Add<SpriteRenderer>(part.sprite));
            joint.renderer->sortingOrder = part.order;
        }
        if (part.animation) animators.emplace_back(object.Add<Animator>(*part.animation, *this));
        SetPose(joints.size() - 1, {});
    }
    ShowAlphas();
}

Animator* Rig::PartAnimator() const {
    // The figure's own animator, if the plan has one, takes the first place and is skipped.
    const std::size_t first = plan.animation ? 1 : 0;
    return first < animators.size() ? animators[first].Get() : nullptr;
}

SceneObject* Rig::FindPart(std::string_view name) const {
    const auto part = plan.FindPart(name);
    return part ? joints[*part].object.Get() : nullptr;
}

SceneObject& Rig::Part(std::string_view name) const {
    if (SceneObject* part = FindPart(name)) return *part;
    throw std::invalid_argument(fmt::format("The rig {} has no part named {}", Object().name, name));
}

void Rig::SetPose(std::size_t part, const Pose& pose) {
    // An index with no joint yet, or a joint whose object is gone, is passed over.
    SceneObject* object = part < joints.size() ? joints[part].object.Get() : nullptr;
    if (!object) return;
    const RigPlan::Part& rest = plan.parts[part];
    // The rest position is already in world units, while a clip's offset is in art units.
    object->SetLocalPosition(rest.position + pose.offset / kArtUnitsPerWorldUnit);
    object->SetAngle(rest.angle + pose.angle);
    object->SetScale(rest.scale * pose.scale);
    // ShowAlphas walks every joint, so it runs only when this part's alpha has changed.
    if (std::exchange(joints[part].posedAlpha, pose.alpha) != pose.alpha) ShowAlphas();
}

// Only a change is written, so the game can fade the parts that no clip fades.
void Rig::ShowAlphas() {
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const RigPlan::Part& part = plan.parts[i];
        Joint& joint = joints[i];
        // Parents come first, so theirs is up to date by now. A part's 0.8, posed at 0.5 under a
        // parent shown at 0.5, comes to 0.2.
        const float alpha = part.alpha * joint.posedAlpha * (part.parent ? joints[*part.parent].shownAlpha : 1);
        if (std::exchange(joint.shownAlpha, alpha) != alpha && joint.renderer)
            joint.renderer->color.a = glm::clamp(alpha, 0.f, 1.f);
    }
}

}  // namespace Brindlecove::Engine
