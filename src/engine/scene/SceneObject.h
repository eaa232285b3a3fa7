#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Place.h"
#include "engine/scene/Ref.h"

namespace Brindlecove::Engine {

class Component;
class SceneObject;

/// Fills an empty, inactive object with components and children. Scenes and templates are both made by one.
using Builder = std::function<void(SceneObject&)>;

/// A recipe for an object, and the name that its copies bear.
struct Template {
    std::string name;
    Builder build;
};

/// Whether a search also looks at inactive objects.
enum class Among { Active, All };

/// A node of a scene: a name, a place in its parent, components and children. On the field it is a point, in world
/// units. Under a canvas it is also a rectangle, in canvas units, and its world position is in screen pixels.
///
/// Include Component.h to add and get components.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    std::string name;
    /// The physics layer of its colliders.
    int Layer() const { return layer; }
    void SetLayer(int value) {
        if (value != layer) ++layerChanges;
        layer = value;
    }
    /// Rises whenever any object changes its layer, so that whatever files colliders by layer knows to look again.
    static std::uint64_t LayerChanges() { return layerChanges; }
    /// Among things of one sorting order, the deeper is drawn first. An object is as deep as its own depth and its
    /// ancestors' together.
    float Depth() const { return depth; }
    void SetDepth(float value) { Change(depth, value); }
    float WorldDepth() const { return Resolved().depth; }

    // The hierarchy. A scene's root has no parent.

    SceneObject* Parent() const { return parent; }
    SceneObject& Scene();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& AddChild(std::string childName, const Place& childPlace = {});
    /// Builds a child whole before any of its hooks runs.
    SceneObject& Instantiate(const Template& recipe, bool active = true);
    /// Moves it to the end of another's children, without moving it on screen.
    void SetParent(SceneObject& newParent);
    /// Rises whenever any object is moved to another parent, so that whatever remembers what is above an object knows
    /// to look again.
    static std::uint64_t ParentChanges() { return parentChanges; }
    /// Makes it a child of its scene's root.
    void Detach() { SetParent(Scene()); }
    /// Later children are drawn over earlier ones.
    void SetSiblingIndex(std::size_t index);
    std::size_t SiblingIndex() const;
    bool IsUnder(const SceneObject& ancestor) const;
    /// The first descendant of that name, active or not.
    SceneObject* FindChild(std::string_view childName) const;

    // Life

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Lasts until it is next deactivated.
    Lifetime::Token WhileActive() const { return activeLife.Current(); }
    /// Called the moment that it stops being active, before any hook runs, also when an ancestor is switched off. It
    /// lets a pool know its free copies without looking at them all; it must change no object.
    void WhenDeactivated(std::function<void()> call) { deactivated = std::move(call); }
    /// For a pool: ends the tweens and delayed calls of the object, its components and its children.
    void BeginNewLife();
    /// Destroys it, with its children, at the end of the frame.
    void Destroy();

    // Components

    /// On an active object the new component's OnCreated and OnEnabled run at once.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component that is a T, which may be an interface.
    template <class T>
    T* Get() const;
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The nearest T on this object or above it.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetAbove<T>();
    }
    /// The first T on this object or below it.
    template <class T>
    T* GetBelow(Among among = Among::All) const {
        if (among == Among::Active && !active) return nullptr;
        T* found = Search<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetBelow<T>(among);
        return found;
    }
    /// The T of this object and of each below it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Among among = Among::All) {
        std::vector<Ref<T>> found;
        Collect(among, found);
        return found;
    }
    /// Calls a hook on each live component.
    template <class Call>
    void Send(Call call);

    /// Visits this object and all below it. The visitor must not change the hierarchy.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : children) child->Walk(visit);
    }

    // Where it is

    /// From the parent's origin, or from the anchors in the parent's rectangle.
    Vec2 LocalPosition() const { return place.position; }
    void SetLocalPosition(Vec2 value) {
        if (value == place.position) return;
        place.position = value;
        MarkShifted();
    }
    float Angle() const { return angle; }
    void SetAngle(float degrees) { Change(angle, degrees); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale(Vec2{value}); }

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 world);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    float WorldAngle() const { return AngleOf(ToWorld().x); }
    const Affine& ToWorld() const { return Resolved().toWorld; }

    const Place& GetPlace() const { return place; }
    void SetPlace(const Place& value);
    /// Its rectangle about its own pivot.
    const Rect& LocalRect() const { return Resolved().rect; }
    Rect WorldRect() const { return ToWorld() * LocalRect(); }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);

    /// For what moves in physics steps: it is drawn part of the way through the last step, so that it moves smoothly.
    void DrawBetweenSteps();
    /// How far from its position it is drawn in this frame.
    Vec2 DrawOffset() const;
    /// The same, given how far the last step lies behind this instant, from -1 to 0.
    Vec2 DrawOffset(float lag) const {
        const SceneObject* mover = Resolved().mover;
        return (mover ? mover->lastStepMotion : Vec2{}) * lag;
    }
    /// Whether it, or something that carries it, moves in physics steps.
    bool IsDrawnBetweenSteps() const { return Resolved().mover; }
    Vec2 DrawnPosition() const { return Position() + DrawOffset(); }

private:
    friend class World;
    static constexpr unsigned kStepHook = 1, kFrameHook = 2, kLateHook = 4;

    /// What follows from the object's place and all above it, worked out again only once something there changed.
    struct Placement {
        Affine toWorld;
        Rect rect;
        float depth = 0;
        /// The outermost of it and its ancestors that is drawn between steps: it speaks for all that it carries.
        const SceneObject* mover = nullptr;
        /// Whether it neither turns nor scales, and its rectangle is empty, as with a scene's root or a pool.
        bool shiftsOnly = false;
    };

    SceneObject(std::string name, SceneObject* parent);

    static inline std::uint64_t layerChanges = 0, parentChanges = 0;
    int layer = 0;

    template <class T>
    T* Search() const;
    template <class T>
    void Collect(Among among, std::vector<Ref<T>>& found) const {
        if (among == Among::Active && !active) return;
        if (T* match = Search<T>()) found.push_back(match);
        for (const auto& child : children) child->Collect(among, found);
    }
    void Attach(std::unique_ptr<Component> component, unsigned hooks);
    std::unique_ptr<SceneObject> LeaveParent();
    void UpdateActivity();
    void SpreadActivity(bool value, std::vector<Component*>& affected);

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkMoved();
    }
    void MarkMoved();
    /// Only its position has changed, which changes only where it stands, and all about what it carries. Done for a
    /// thousand gliding objects a frame, most of which carry nothing.
    void MarkShifted() {
        if (stale != Stale::None) return;
        stale = Stale::Origin;
        if (!children.empty()) MarkChildrenMoved();
    }
    void MarkChildrenMoved();
    const Placement& Resolved() const { return stale != Stale::None ? Resolve() : placement; }
    const Placement& Resolve() const;
    const Placement& ResolveFully() const;
    Vec2 WorldOrigin(const Placement* above) const;
    Vec2 AnchorPoint(const Rect& parentRect) const;

    // What is read of each object that moves, every frame, lies side by side, from here to `lastStepMotion`: 192 bytes,
    // three or four cache lines, where spread about the object it would cost a cache miss more for each of a crowd.
    SceneObject* parent;
    std::vector<std::unique_ptr<SceneObject>> children;
    Place place;
    float angle = 0, depth = 0;
    Vec2 scale{1};
    mutable Placement placement;
    /// How much of the placement no longer holds. Whatever lies below an object that has changed has moved whole.
    enum class Stale : std::uint8_t { None, Origin, All };
    mutable Stale stale = Stale::All;
    bool drawnBetweenSteps = false;
    Vec2 lastStepMotion{};

    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups;

    Lifetime activeLife;
    std::function<void()> deactivated;
    bool activeSelf = true, active = false;
};

}  // namespace Brindlecove::Engine
