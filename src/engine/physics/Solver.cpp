#include "engine/physics/Solver.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace Brindlecove::Engine {
namespace {

static_assert(Box2D::kLinearSlop == b2_linearSlop && Box2D::kPolygonRadius == b2_polygonRadius &&
              Box2D::kBaumgarte == b2_baumgarte && Box2D::kMaxLinearCorrection == b2_maxLinearCorrection &&
              Box2D::kRestitutionThreshold == 1.0f * b2_lengthUnitsPerMeter);  // What a fixture's definition sets.

const Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Collider*>(fixture->GetUserData().pointer);
}

// This solver decides for itself which fixtures meet, so Box2D's filter is free to carry a fixture's layer. The broad
// phase asks about every pair whose bounds touch, whether their layers meet or not, and can read it there without a
// look into the scene.
b2Filter CarryingLayer(int layer) {
    b2Filter filter;
    filter.categoryBits = static_cast<std::uint16_t>(layer);
    return filter;
}

int LayerOf(const b2Fixture* fixture) { return fixture->GetFilterData().categoryBits; }

/// An object's transform as a body sees it.
Affine RelativeTo(const b2Body& body, const Affine& toWorld) {
    const b2Transform& frame = body.GetTransform();
    const auto turnBack = [&](Vec2 v) { return FromBox2D(b2MulT(frame.q, ToBox2D(v))); };
    return {turnBack(toWorld.x), turnBack(toWorld.y), turnBack(toWorld.origin - FromBox2D(frame.p))};
}

}  // namespace

Solver::Solver(const Layers& layers) : layers(layers) {
    world.SetAllowSleeping(false);      // A sleeping body would not notice the ground being moved from under it.
    world.SetContinuousPhysics(false);  // No solid is thin or fast enough to pass through another in one step.
    world.SetContactFilter(this);
    world.SetContactListener(this);
}

void Solver::Add(RigidBody& rigidBody) {
    ++bodyChanges;
    movers.push_back({&rigidBody, {MakeBody()}});
}

void Solver::Add(const Collider& collider) { solids.emplace_back().collider = &collider; }

void Solver::Remove(RigidBody& rigidBody) {
    ++bodyChanges;
    for (Solid& solid : solids)
        if (solid.carrier == &rigidBody) Detach(solid);
    const auto mover = std::ranges::find(movers, &rigidBody, &Mover::rigidBody);
    world.DestroyBody(mover->anchor.body);
    movers.erase(mover);
}

void Solver::Remove(const Collider& collider) {
    const auto solid = std::ranges::find(solids, &collider, &Solid::collider);
    Detach(*solid);
    solids.erase(solid);
}

inline bool Solver::Push(Mover& mover) {
    const RigidBody& wanted = *mover.rigidBody;
    mover.anchor.Follow(wanted.Object());
    SetVelocity(mover);
    const Build build{wanted.isKinematic, wanted.fixedRotation, wanted.gravityScale, wanted.mass, wanted.inertia};
    mover.rebuild = build != mover.built;
    return mover.rebuild;
}

inline void Solver::SetVelocity(Mover& mover) {
    const RigidBody& wanted = *mover.rigidBody;
    b2Body& body = *mover.anchor.body;
    body.SetLinearVelocity(ToBox2D(wanted.velocity));
    body.SetAngularVelocity(wanted.fixedRotation ? 0 : glm::radians(wanted.angularVelocity));
    mover.startAngle = body.GetAngle();
}

inline void Solver::Pull(Mover& mover) {
    const b2Body& body = *mover.anchor.body;
    RigidBody& rigidBody = *mover.rigidBody;
    rigidBody.velocity = FromBox2D(body.GetLinearVelocity());
    rigidBody.angularVelocity = glm::degrees(body.GetAngularVelocity());

    // A body that the step left alone keeps its place in its parent, which the step may have moved.
    const Vec2 position = FromBox2D(body.GetPosition());
    const float turn = body.GetAngle() - mover.startAngle;
    if (position == mover.anchor.agreed.origin && turn == 0) return;
    SceneObject& object = rigidBody.Object();
    object.SetPosition(position);
    object.SetAngle(object.Angle() + glm::degrees(turn));
    mover.anchor.agreed = object.ToWorld();
}

inline bool Solver::Solid::IsSettled(Lineage lineage, bool layersHeld) const {
    if (collider->isTrigger || !fixture || own.body || aboveSeen != lineage || !checked) return false;
    const SceneObject& object = collider->Object();
    return (layersHeld || layer == object.Layer()) &&
           checked->Holds(object.ToWorld(), fixture->GetBody()->GetTransform(), collider->revision);
}

void Solver::Step(float seconds, Vec2 gravity) {
    bool rebuilds = false;
    for (Mover& mover : movers) rebuilds |= Push(mover);
    const Lineage lineage{bodyChanges, SceneObject::ParentChanges()};
    const std::uint64_t layerChanges = SceneObject::LayerChanges();
    const bool layersHeld = layerChanges == std::exchange(layersSeen, layerChanges);
    for (Solid& solid : solids)
        if (!solid.IsSettled(lineage, layersHeld)) Push(solid, lineage);
    // After the fixtures, since gaining or losing one works a body's mass out afresh, and with it its velocity.
    if (rebuilds || massesReset)
        for (Mover& mover : movers)
            if (mover.rebuild || massesReset) Rebuild(mover);
    massesReset = false;
    world.SetGravity(ToBox2D(gravity));
    world.Step(seconds, Box2D::kVelocityIterations, Box2D::kPositionIterations);
    for (Mover& mover : movers) Pull(mover);
}

void Solver::Deliver() {
    for (Contact& collision : collisions) collision.Begin(&Component::OnCollisionEnter);
    collisions.clear();
}

void Solver::FindCarrier(Solid& solid, Lineage now) {
    const RigidBody* found = solid.collider->Object().GetAbove<RigidBody>();
    solid.above = found && found->IsLive() ? found : nullptr;
    solid.aboveSeen = now;
}

b2Body* Solver::MakeBody() {
    const b2BodyDef definition;
    return world.CreateBody(&definition);
}

void Solver::Anchor::MoveTo(const SceneObject& object) {
    agreed = object.ToWorld();
    body->SetTransform(ToBox2D(agreed.origin), glm::radians(object.WorldAngle()));
}

void Solver::Rebuild(Mover& mover) {
    const RigidBody& wanted = *mover.rigidBody;
    b2Body& body = *mover.anchor.body;
    body.SetType(wanted.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    body.SetFixedRotation(wanted.fixedRotation);
    body.SetGravityScale(wanted.gravityScale);
    const b2MassData mass{wanted.mass, b2Vec2_zero, wanted.inertia};
    body.SetMassData(&mass);
    mover.built = Build{wanted.isKinematic, wanted.fixedRotation, wanted.gravityScale, wanted.mass, wanted.inertia};
    // Turning may have been stopped, and the mass moved, so the velocity is told again.
    SetVelocity(mover);
}

void Solver::Push(Solid& solid, Lineage lineage) {
    const Collider& collider = *solid.collider;
    if (collider.isTrigger) return Detach(solid);

    const SceneObject& object = collider.Object();
    if (solid.aboveSeen != lineage) FindCarrier(solid, lineage);
    const RigidBody* carrier = solid.above;
    if (solid.own.body) solid.own.Follow(object);

    if (!solid.fixture || carrier != solid.carrier || !IsStillBaked(solid)) {
        Detach(solid);
        Attach(solid, carrier);
    }
    if (std::exchange(solid.layer, object.Layer()) != object.Layer())
        solid.fixture->SetFilterData(CarryingLayer(solid.layer));
}

bool Solver::IsStillBaked(Solid& solid) {
    const Collider& collider = *solid.collider;
    const b2Body& body = *solid.fixture->GetBody();
    const Check now{collider.Object().ToWorld(), body.GetTransform(), collider.revision};
    if (solid.checked && solid.checked->Holds(now.world, now.body, now.revision)) return true;
    if (!solid.shape.IsBakedAs(collider, RelativeTo(body, now.world))) return false;
    solid.checked = now;
    return true;
}

void Solver::Attach(Solid& solid, const RigidBody* carrier) {
    const Collider& collider = *solid.collider;
    solid.carrier = carrier;
    if (!carrier) {
        solid.own = {MakeBody()};
        solid.own.Follow(collider.Object());
    }
    b2Body& body = carrier ? *std::ranges::find(movers, carrier, &Mover::rigidBody)->anchor.body : *solid.own.body;
    const Check now{collider.Object().ToWorld(), body.GetTransform(), collider.revision};
    const Affine relative = RelativeTo(body, now.world);
    solid.shape.Bake(collider, relative);
    // A shape baked from a place that is not a number matches not even itself, and is asked about again.
    if (solid.shape.IsBakedAs(collider, relative)) solid.checked = now;

    massesReset = massesReset || carrier;
    b2FixtureDef definition;
    definition.shape = &solid.shape.Geometry();
    definition.friction = collider.friction;
    definition.restitution = collider.bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    definition.filter = CarryingLayer(collider.Object().Layer());
    solid.fixture = body.CreateFixture(&definition);
}

void Solver::Detach(Solid& solid) {
    if (!solid.fixture) return;
    massesReset = massesReset || solid.carrier;
    solid.fixture->GetBody()->DestroyFixture(solid.fixture);
    if (solid.own.body) world.DestroyBody(solid.own.body);
    solid.fixture = nullptr;
    solid.carrier = nullptr;
    solid.own = {};
    solid.checked.reset();
}

bool Solver::ShouldCollide(b2Fixture* first, b2Fixture* second) { return layers.Meet(LayerOf(first), LayerOf(second)); }

void Solver::BeginContact(b2Contact* contact) {
    collisions.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

}  // namespace Brindlecove::Engine

// Box2D times each part of every step for a profile that nothing here reads, and on Linux each reading is a call to
// gettimeofday: about six for every island, and every loose body is an island of its own. The library calls these
// through its own table of imports, so ours take their place, and cost nothing.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
