#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Brindlecove::Engine {

/// One piece of a scene object's behaviour. It overrides the hooks that it needs, and is only called for those.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object; }

    /// Whether it is switched on and its object is active.
    bool IsLive() const { return live; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs a routine up to its first wait. It stops when the object is deactivated, and never starts on an inactive
    /// one.
    RoutineHandle Start(Routine routine);
    void StopRoutines() { routineLife.Renew(); }

    /// Lasts until this component is next disabled.
    Lifetime::Token WhileEnabled() const { return enabledLife.Current(); }

    /// When the object first becomes active. All that wakes together is created before any of it is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first OnFrame or OnPhysicsStep.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines, tweens and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// On destruction, if it was ever created.
    virtual void OnTeardown() {}

    /// Contacts of the object's colliders, delivered after the physics step.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnCollisionEnter(SceneObject& /*other*/) {}

    /// A finger on the object's collider. OnDrag comes every frame while it is down.
    virtual void OnPress() {}
    virtual void OnDrag() {}
    virtual void OnRelease() {}

private:
    friend class SceneObject;
    friend class World;

    void Create();
    /// Calls OnEnabled or OnDisabled if the switch or the object's activity has changed since the last such call.
    void Sync();

    SceneObject* object = nullptr;
    Lifetime enabledLife, routineLife;
    bool enabled = true, created = false, live = false, started = false;
    unsigned hooks = 0, listedHooks = 0;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    // A hook that T does not override still has Component as the class in its type.
    using Inherited = void (Component::*)();
    constexpr bool noStep = requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
    constexpr bool noFrame = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool noLate = requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };

    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), (noStep ? 0 : kStepHook) | (noFrame ? 0 : kFrameHook) | (noLate ? 0 : kLateHook));
    return added;
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& [type, component] : lookups)
        if (type == &typeid(T)) return static_cast<T*>(component);
    T* found = Search<T>();
    lookups.emplace_back(&typeid(T), found);
    return found;
}

template <class T>
T* SceneObject::Search() const {
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class Call>
void SceneObject::Send(Call call) {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.IsLive()) Log::Guarded([&] { call(component); });
}

}  // namespace Brindlecove::Engine
