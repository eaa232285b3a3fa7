#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Brindlecove::Engine {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent(parent), active(parent && parent->active) {
    // Not a standard layout, for its virtual destructor, but GCC and Clang lay it out in order all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(
        offsetof(SceneObject, lastStepMotion) + sizeof(lastStepMotion) - offsetof(SceneObject, parent) <= 3 * 64,
        "what a frame reads of a moving object spans at most 192 bytes");
#pragma GCC diagnostic pop
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Scene() { return parent ? parent->Scene() : *this; }

SceneObject& SceneObject::AddChild(std::string childName, const Place& childPlace) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), this));
    child.place = childPlace;
    return child;
}

SceneObject& SceneObject::Instantiate(const Template& recipe, bool activate) {
    SceneObject& child = AddChild(recipe.name);
    child.SetActive(false);
    recipe.build(child);
    child.SetActive(activate);
    return child;
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (&newParent == parent) return;
    ++parentChanges;
    const Vec2 position = Position();
    newParent.children.push_back(LeaveParent());
    parent = &newParent;
    MarkMoved();
    SetPosition(position);
    UpdateActivity();
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    const auto slot = parent->children.begin() + SiblingIndex();
    auto self = std::move(*slot);
    parent->children.erase(slot);
    return self;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto self = LeaveParent();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

std::size_t SceneObject::SiblingIndex() const {
    // Searched from the end: a pool's object has thousands of children, and the one asked about is most often its
    // newest.
    const auto& siblings = parent->children;
    const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<SceneObject>::get);
    return static_cast<std::size_t>(siblings.rend() - found) - 1;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    UpdateActivity();
}

// The flags change first and the hooks follow, each checking the flags anew, since any hook may switch any object.
// Nothing is freed before the end of the frame, so the pointers hold.
void SceneObject::UpdateActivity() {
    const bool value = activeSelf && (!parent || parent->active);
    if (value == active) return;
    // A busy frame wakes and ends objects by the thousand, and a hook may switch another inside this call, so each call
    // borrows a list of its own from those kept for reuse.
    static std::vector<std::vector<Component*>> spareLists;
    std::vector<Component*> affected;
    if (!spareLists.empty()) {
        affected = std::move(spareLists.back());
        spareLists.pop_back();
    }
    SpreadActivity(value, affected);
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->Sync();
    affected.clear();
    spareLists.push_back(std::move(affected));
}

void SceneObject::SpreadActivity(bool value, std::vector<Component*>& affected) {
    active = value;
    lastStepMotion = {};
    if (!active) {
        activeLife.Renew();
        if (deactivated) deactivated();
    }
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children)
        if (child->activeSelf) child->SpreadActivity(value, affected);
}

void SceneObject::BeginNewLife() {
    Walk([](SceneObject& object) {
        object.KillTweens();
        for (const auto& component : object.components) component->KillTweens();
    });
}

void SceneObject::Destroy() { World::Get().doomedObjects.emplace_back(this); }

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    Component& added = *components.emplace_back(std::move(component));
    lookups.clear();
    added.object = this;
    added.hooks = hooks;
    added.Create();
    added.Sync();
}

void SceneObject::SetPosition(Vec2 world) {
    SetLocalPosition(parent ? parent->ToWorld().Inverse() * world - AnchorPoint(parent->LocalRect()) : world);
}

void SceneObject::SetPlace(const Place& value) {
    place = value;
    MarkMoved();
}

void SceneObject::SetSize(Vec2 size) {
    const Vec2 spanned = parent ? parent->Size() * (place.anchorMax - place.anchorMin) : Vec2{};
    Change(place.size, size - spanned);
}

void SceneObject::DrawBetweenSteps() {
    if (std::exchange(drawnBetweenSteps, true)) return;
    World::Get().steppers.push_back({this});
    MarkMoved();
}

Vec2 SceneObject::DrawOffset() const { return DrawOffset(World::Get().Time().stepProgress - 1); }

void SceneObject::MarkMoved() {
    if (std::exchange(stale, Stale::All) == Stale::All) return;
    MarkChildrenMoved();
}

void SceneObject::MarkChildrenMoved() {
    for (const auto& child : children) child->MarkMoved();
}

Vec2 SceneObject::AnchorPoint(const Rect& parentRect) const {
    return parentRect.At(glm::mix(place.anchorMin, place.anchorMax, place.pivot));
}

Vec2 SceneObject::WorldOrigin(const Placement* above) const {
    if (!above) return place.position;
    // Under a parent that only shifts what it carries, the anchors lie at its origin, and the product of the two
    // transforms comes to a sum: the same values, for a fraction of the work.
    if (above->shiftsOnly) return place.position + above->toWorld.origin;
    return above->toWorld * (place.position + AnchorPoint(above->rect));
}

const SceneObject::Placement& SceneObject::Resolve() const {
    // By far the commonest change: an object that has only moved, under one that only shifts what it carries and has
    // not moved itself. Its origin is then a sum, and nothing else needs looking at.
    if (stale == Stale::Origin && parent && parent->stale == Stale::None && parent->placement.shiftsOnly) {
        stale = Stale::None;
        placement.toWorld.origin = place.position + parent->placement.toWorld.origin;
        return placement;
    }
    return ResolveFully();
}

const SceneObject::Placement& SceneObject::ResolveFully() const {
    const Placement* above = parent ? &parent->Resolved() : nullptr;
    const bool onlyShifted = std::exchange(stale, Stale::None) == Stale::Origin;
    placement.toWorld.origin = WorldOrigin(above);
    if (onlyShifted) return placement;

    const Affine turn = Affine::From({}, angle, scale);
    Vec2 size = place.size;
    if (above && !above->shiftsOnly) {
        size += above->rect.Size() * (place.anchorMax - place.anchorMin);
        placement.toWorld.x = above->toWorld.Vector(turn.x);
        placement.toWorld.y = above->toWorld.Vector(turn.y);
    } else {
        placement.toWorld.x = turn.x;
        placement.toWorld.y = turn.y;
    }
    placement.rect = {-size * place.pivot, size * (1.f - place.pivot)};
    placement.depth = depth + (above ? above->depth : 0);
    placement.mover = above && above->mover ? above->mover : drawnBetweenSteps ? this : nullptr;
    const Affine& world = placement.toWorld;
    placement.shiftsOnly = world.x == Vec2{1, 0} && world.y == Vec2{0, 1} && size == Vec2{};
    return placement;
}

}  // namespace Brindlecove::Engine
