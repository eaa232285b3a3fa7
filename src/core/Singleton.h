#pragma once

#include <string>
#include <typeinfo>

#include "engine/Engine.h"

namespace Brindlecove::Core {

/// A type's name without its namespaces.
std::string SimpleName(const std::type_info& type);

/// What both kinds of singleton share: a cached instance, and a lookup that never fails.
template <class T>
class SingletonBase : public Component {
public:
    /// The cached instance, else the first active one in the loaded scenes, else a new one.
    static T& Instance() {
        if (!instance) instance = World::Get().Find<T>();
        if (!instance)
            instance = World::Get().ActiveScene().AddChild(SimpleName(typeid(T)) + "_AutoCreated").template Add<T>();
        return *instance;
    }

    static bool HasInstance() { return static_cast<bool>(instance); }
    /// The cached instance or none; never looks or creates.
    static T* Current() { return instance.Get(); }

    /// An override calls this first, so that it is registered before its own set-up.
    void OnCreated() override { InitializeSingleton(); }

protected:
    virtual void InitializeSingleton() = 0;

    static inline Ref<T> instance;
};

/// A component of which a scene has one. If there are more, the last one created wins.
template <class T>
class Singleton : public SingletonBase<T> {
public:
    static T* TryGetInstance() { return SingletonBase<T>::Current(); }

protected:
    void InitializeSingleton() override { this->instance = static_cast<T*>(this); }
};

/// A manager that lives as long as the app. The first one outlives every scene load; a later copy destroys its object.
template <class T>
class PersistentSingleton : public SingletonBase<T> {
public:
    /// Off, it stays with its parent, and is only kept across loads if that is a scene's root.
    bool detachOnCreation = true;

    void OnTeardown() override {
        if (this->instance == static_cast<T*>(this)) this->instance = nullptr;
    }

protected:
    void InitializeSingleton() override {
        SceneObject& object = this->Object();
        if (detachOnCreation) object.Detach();
        if (this->instance && this->instance != static_cast<T*>(this)) return object.Destroy();
        this->instance = static_cast<T*>(this);
        if (object.Parent() == &object.Scene()) object.SetParent(World::Get().Persistent());
    }
};

}  // namespace Brindlecove::Core
