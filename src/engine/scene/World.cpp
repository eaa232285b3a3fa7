/*
 * Drives a world through its frames and owns the order in which things wake, run and die. RunFrame
 * takes at most one queued scene operation, then runs physics, hooks, routines and systems, and
 * frees doomed objects before layout. Components wait in lists of Refs, which read as null once
 * their target is freed, so hooks may destroy or add things while a list is being run. Lists that
 * can grow under a running hook are walked by index for the same reason.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace Brindlecove::Engine {
namespace {
/// After a stall the game slows down for a frame, rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;
}  // namespace

World::World(std::uint32_t seed) : generator(seed), persistent(new SceneObject("Persistent", nullptr)) {
    if (current) throw std::logic_error("There is already a world");
    current = this;
    // A root takes no activity from a parent and so starts inactive; nothing beneath it could
    // become active without this.
    persistent->SetActive(true);
}

World::~World() {
    // Objects go first, while routines, systems and `current` still stand for their teardown hooks
    // to use.
    DestroyScenes();
    while (!persistent->children.empty()) DestroyNow(*persistent->children.back());
    routines = {};
    // A system may rely on those that it made while it was being made, which come before it.
    for (; !systemOrder.empty(); systemOrder.pop_back())
        std::ranges::find(systems, systemOrder.back(), &std::unique_ptr<System>::get)->reset();
    current = nullptr;
}

void World::RunFrame(float realSeconds) {
    ++clock.frame;
    // With a scale of 0.5, a stall of 0.5 s gives a realDelta of 0.1 and a delta of 0.05.
    clock.realDelta = std::min(realSeconds, kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;

    PerformSceneOperation();
    RunFirstFrames();
    RunSystems(&System::ReadInput);
    StepPhysics();
    RunHook(frameList, SceneObject::kFrameHook, &Component::OnFrame);
    routines.Advance();
    RunSystems(&System::AdvanceTweens);
    RunSystems(&System::Animate);
    RunHook(lateList, SceneObject::kLateHook, &Component::OnLateFrame);
    DestroyDoomed();
    RunSystems(&System::LayOut);
}

void World::StepPhysics() {
    unsteppedTime += clock.delta;
    // From zero, a delta of 0.05 with a step of 0.02 runs two steps and leaves 0.01, a
    // stepProgress of 0.5. The tolerance can leave the remainder slightly below zero, hence the
    // clamp below. A step of zero would never use up the time, so it runs none.
    while (clock.step > 0 && unsteppedTime >= clock.step - Clock::kTolerance) {
        unsteppedTime -= clock.step;
        std::erase_if(steppers, [](const Stepper& stepper) { return !stepper.object; });
        for (auto& [object, start, life] : steppers) {
            life = object->active ? object->WhileActive() : Lifetime::Token{};
            if (object->active) start = object->Position();
        }
        RunHook(stepList, SceneObject::kStepHook, &Component::OnPhysicsStep);
        RunSystems(&System::StepPhysics);
        // The token ends when the object is deactivated, so one switched off and on again during
        // the step, perhaps somewhere else, keeps the zero motion that SpreadActivity gave it.
        for (const auto& [object, start, life] : steppers)
            if (life.IsAlive()) object->lastStepMotion = object->Position() - start;
    }
    if (clock.step > 0) clock.stepProgress = std::clamp(static_cast<float>(unsteppedTime / clock.step), 0.f, 1.f);
}

void World::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(component);
    // With hooks 5 and listedHooks 1, missing is 4 and just lateList gains an entry. A component
    // enabled again before its old entry is swept is thus not called twice.
    const unsigned missing = component.hooks & ~component.listedHooks;
    if (missing & SceneObject::kStepHook) stepList.emplace_back(component);
    if (missing & SceneObject::kFrameHook) frameList.emplace_back(component);
    if (missing & SceneObject::kLateHook) lateList.emplace_back(component);
    component.listedHooks = component.hooks;
}

void World::RunFirstFrames() {
    // The size is read anew each time, so components enlisted by an OnFirstFrame get theirs in
    // this same pass. `started` is set before the call, so a duplicate entry does nothing.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component && component->live && !std::exchange(component->started, true))
            Log::Guarded([&] { component->OnFirstFrame(); });
    }
    unstarted.clear();
}

void World::RunHook(std::vector<Ref<Component>>& list, unsigned bit, void (Component::*hook)()) {
    RunFirstFrames();
    // The count is fixed at the start: what a hook enlists waits for the next run of this list.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live && component->started) Log::Guarded([&] { (component->*hook)(); });
    }
    // Dropping an entry also clears its bit in listedHooks; otherwise Enlist would take the
    // component for listed and never add it again.
    std::erase_if(list, [bit](const Ref<Component>& entry) {
        if (entry && !entry->live) entry->listedHooks &= ~bit;
        return !entry || !entry->live;
    });
}

void World::RunSystems(void (System::*phase)()) {
    for (std::size_t i = 0; i < systemOrder.size(); ++i) Log::Guarded([&] { (systemOrder[i]->*phase)(); });
}

void World::DestroyDoomed() {
    // Teardown may doom further objects, which this loop still reaches. One doomed twice, or
    // already freed with an ancestor, reads as null. Objects doomed during the component loop
    // below wait for the next frame.
    for (std::size_t i = 0; i < doomedObjects.size(); ++i)
        if (SceneObject* object = doomedObjects[i].Get()) DestroyNow(*object);
    doomedObjects.clear();
    for (std::size_t i = 0; i < doomedComponents.size(); ++i)
        if (Component* component = doomedComponents[i].Get()) DestroyNow(*component);
    doomedComponents.clear();
}

// Teardown hooks run while the whole subtree still exists, and the components are gathered first
// because a walk must not see the hierarchy change. The reference is dead on return.
void World::DestroyNow(SceneObject& object) {
    object.SetActive(false);
    std::vector<Component*> created;
    object.Walk([&](SceneObject& part) {
        for (const auto& component : part.components)
            if (component->created) created.push_back(component.get());
    });
    for (Component* component : created) Log::Guarded([&] { component->OnTeardown(); });
    object.SetActive(false);  // In case a teardown hook switched it on again.
    // The returned owner is discarded, which frees the object and its children here.
    if (object.parent)
        object.LeaveParent();
    else
        std::erase_if(scenes, [&](const auto& scene) { return scene.get() == &object; });
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component.created) Log::Guarded([&] { component.OnTeardown(); });
    SceneObject& object = component.Object();
    // Cleared before the component is freed, so that no remembered pointer to it stays behind.
    object.lookups.clear();
    std::erase_if(object.components, [&](const auto& other) { return other.get() == &component; });
}

void World::DestroyScenes() {
    // All are switched off before any is freed, so that their last hooks still find each other.
    for (std::size_t i = scenes.size(); i-- > 0;) scenes[i]->SetActive(false);
    while (!scenes.empty()) DestroyNow(*scenes.back());
}

void World::DefineScene(std::string name, Builder build) { sceneBuilders[std::move(name)] = std::move(build); }

std::shared_ptr<const SceneOperation> World::LoadScene(const std::string& name, LoadMode mode) {
    if (!sceneBuilders.contains(name)) return nullptr;
    // The builder is looked up when the operation runs, so a definition replaced in the meantime
    // is the one used.
    return Queue([this, name, mode] {
        if (mode == LoadMode::Single) DestroyScenes();
        LoadSceneNow(name, sceneBuilders.at(name));
    });
}

std::shared_ptr<const SceneOperation> World::UnloadScene(const std::string& name) {
    const auto scene = std::ranges::find(scenes, name, &SceneObject::name);
    if (scene == scenes.end()) return nullptr;
    // Held as a Ref, since the scene may be gone by its turn; the operation then does nothing and
    // still ends as done.
    return Queue([this, root = Ref(scene->get())] {
        if (root) DestroyNow(*root);
    });
}

SceneObject& World::LoadSceneNow(const std::string& name, const Builder& build) {
    SceneObject& root = *scenes.emplace_back(new SceneObject(name, nullptr));
    // The root is still inactive here, so components' hooks wait until the whole scene is built.
    build(root);
    root.SetActive(true);
    return root;
}

std::shared_ptr<const SceneOperation> World::Queue(std::function<void()> perform) {
    sceneOperations.push_back({std::make_shared<SceneOperation>(), std::move(perform)});
    return sceneOperations.back().operation;
}

void World::PerformSceneOperation() {
    if (sceneOperations.empty()) return;
    const PendingOperation pending = std::move(sceneOperations.front());
    // Taken off the queue before it runs, so it may queue others; three queued operations take
    // three frames.
    sceneOperations.pop_front();
    Log::Guarded(pending.perform);
    *pending.operation = {.progress = 1, .isDone = true};
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& scene : scenes) names.push_back(scene->name);
    return names;
}

std::size_t World::ObjectCount() const {
    std::size_t count = 0;
    // Roots have no parent and are not counted: two objects under the persistent root and three in
    // a scene make 5.
    const auto tally = [&](const SceneObject& object) { count += object.parent != nullptr; };
    persistent->Walk(tally);
    for (const auto& scene : scenes) scene->Walk(tally);
    return count;
}

}  // namespace Brindlecove::Engine
