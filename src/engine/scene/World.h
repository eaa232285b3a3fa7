#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

/// Game time follows the time scale; real time does not.
struct Clock {
    /// Sixty frames of a sixtieth of a second must count as a second, however they round.
    static constexpr double kTolerance = 1e-5;

    float scale = 1;
    /// The length of a physics step, in game time.
    float step = 0.02f;

    float delta = 0, realDelta = 0;
    double now = 0, realNow = 0;
    std::uint64_t frame = 0;
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    float stepProgress = 1;
};

/// The pixels that the game is shown on, counted from the bottom left.
struct Screen {
    Vec2 size{540, 1170};
    /// The part that no notch or rounded corner hides.
    Rect safeArea{{}, size};
};

/// A part of the engine that keeps state for a world. It is made on first use and called at its points of the frame.
class System {
public:
    virtual ~System() = default;

    virtual void ReadInput() {}
    /// After the components' OnPhysicsStep.
    virtual void StepPhysics() {}
    /// After routines.
    virtual void AdvanceTweens() {}
    /// After tweens: rigs, particles, sound.
    virtual void Animate() {}
    /// After OnLateFrame and the frame's destruction.
    virtual void LayOut() {}
};

enum class LoadMode { Single, Additive };

/// A load or an unload under way. It is carried out at the start of a later frame.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
};

/// Everything that exists, and the frame that moves it on. There is one world at a time; it can be made and destroyed
/// any number of times in a process.
class World {
public:
    explicit World(std::uint32_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get() { return *current; }

    /// Input, physics steps, OnFrame, routines, tweens, animation, OnLateFrame, destruction, layout.
    void RunFrame(float realSeconds);

    Clock& Time() { return clock; }
    Screen screen;
    /// The one source of chance; see Random.h.
    std::mt19937 generator;

    template <class T>
    T& Use() {
        const std::size_t index = KindOf<T>();
        if (!systems.at(index)) {
            systems[index] = std::make_unique<T>();
            systemOrder.push_back(systems[index].get());
        }
        return static_cast<T&>(*systems[index]);
    }
    /// The system of that kind if anything has used it yet, without making it.
    template <class T>
    T* Existing() const {
        return static_cast<T*>(systems.at(KindOf<T>()).get());
    }

    // Scenes

    void DefineScene(std::string name, Builder build);
    /// These answer nothing for a scene that is not defined, or not loaded.
    std::shared_ptr<const SceneOperation> LoadScene(const std::string& name, LoadMode mode);
    std::shared_ptr<const SceneOperation> UnloadScene(const std::string& name);
    /// Builds and activates a scene inside this call.
    SceneObject& LoadSceneNow(const std::string& name, const Builder& build);
    /// Ends every scene inside this call. Only for between frames.
    void DestroyScenes();

    /// The names of the loaded scenes, oldest first.
    std::vector<std::string> SceneNames() const;
    /// The oldest loaded scene, or else the persistent one.
    SceneObject& ActiveScene() { return scenes.empty() ? *persistent : *scenes.front(); }
    /// The parent of what outlives every load.
    SceneObject& Persistent() { return *persistent; }

    /// The first T in the loaded scenes. It looks at every object, so keep what it finds.
    template <class T>
    T* Find(Among among = Among::Active) const {
        T* found = persistent->GetBelow<T>(among);
        for (auto scene = scenes.begin(); !found && scene != scenes.end(); ++scene)
            found = (*scene)->GetBelow<T>(among);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Among among = Among::Active) const {
        auto found = persistent->GetAllBelow<T>(among);
        for (const auto& scene : scenes) std::ranges::copy(scene->GetAllBelow<T>(among), std::back_inserter(found));
        return found;
    }

    std::size_t ObjectCount() const;
    std::size_t RoutineCount() const { return routines.Count(); }

private:
    friend class Component;
    friend class SceneObject;

    struct Stepper {
        Ref<SceneObject> object;
        Vec2 start{};
        Lifetime::Token life;
    };
    struct PendingOperation {
        std::shared_ptr<SceneOperation> operation;
        std::function<void()> perform;
    };

    template <class T>
    static std::size_t KindOf() {
        static const std::size_t index = systemKinds++;
        return index;
    }
    std::shared_ptr<const SceneOperation> Queue(std::function<void()> perform);
    void PerformSceneOperation();
    void StepPhysics();
    void Enlist(Component& component);
    void RunFirstFrames();
    void RunHook(std::vector<Ref<Component>>& list, unsigned bit, void (Component::*hook)());
    void RunSystems(void (System::*phase)());
    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    static inline World* current = nullptr;
    static inline std::size_t systemKinds = 0;

    Clock clock;
    double unsteppedTime = 0;

    std::array<std::unique_ptr<System>, 32> systems;
    std::vector<System*> systemOrder;
    Routines routines;

    std::map<std::string, Builder> sceneBuilders;
    std::deque<PendingOperation> sceneOperations;
    std::unique_ptr<SceneObject> persistent;
    std::vector<std::unique_ptr<SceneObject>> scenes;

    std::vector<Ref<Component>> unstarted, stepList, frameList, lateList, doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Stepper> steppers;
};

/// The current world's clock.
inline Clock& Time() { return World::Get().Time(); }

}  // namespace Brindlecove::Engine
