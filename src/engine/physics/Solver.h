#pragma once

// Private to the physics: it shows Box2D's types.

#include <optional>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"

namespace Brindlecove::Engine {

/// The Box2D world behind the rigid bodies and the solid colliders. The scene is the truth: before each step Box2D is
/// brought into line with it, and after the step the motion is written back.
class Solver : private b2ContactFilter, private b2ContactListener {
public:
    explicit Solver(const Layers& layers);

    void Add(RigidBody& rigidBody);
    void Remove(RigidBody& rigidBody);
    void Add(const Collider& collider);
    void Remove(const Collider& collider);

    void Step(float seconds, Vec2 gravity);
    /// Tells of the collisions that began in the last step.
    void Deliver();

private:
    /// A Box2D body, and where its object stood when the two last agreed.
    struct Anchor {
        b2Body* body = nullptr;
        Affine agreed{{}, {}, {}};

        void Follow(const SceneObject& object);
    };
    /// What a body was last told of its kind and its mass.
    struct Build {
        bool isKinematic, fixedRotation;
        float gravityScale, mass, inertia;

        bool operator==(const Build&) const = default;
    };
    struct Mover {
        RigidBody* rigidBody;
        Anchor anchor;
        float startAngle = 0;
        std::optional<Build> built;
    };
    struct Solid {
        const Collider* collider = nullptr;
        b2Fixture* fixture = nullptr;
        /// The rigid body that it is part of; without one it has a static body of its own.
        const RigidBody* carrier = nullptr;
        Anchor own;
        int layer = 0;
        Shape shape;
    };

    b2Body* MakeBody();
    void Push(Mover& mover);
    void Push(Solid& solid);
    void Pull(Mover& mover);
    void Attach(Solid& solid, const RigidBody* carrier);
    void Detach(Solid& solid);

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;

    const Layers& layers;
    b2World world{b2Vec2_zero};
    std::vector<Mover> movers;
    /// Box2D works a body's mass out afresh whenever a fixture of it comes or goes, so each is told its own again.
    bool massesReset = false;
    std::vector<Solid> solids;
    std::vector<Contact> collisions;
};

}  // namespace Brindlecove::Engine
