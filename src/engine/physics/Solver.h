#pragma once

// Private to the physics: it shows Box2D's types.

#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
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

        /// Moves the body to where its object is now, if the object was moved some other way.
        void Follow(const SceneObject& object) {
            const Affine& now = object.ToWorld();
            if (now.origin != agreed.origin || now.x != agreed.x) MoveTo(object);
        }
        void MoveTo(const SceneObject& object);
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
        /// Whether its kind or its mass has changed since it was last told them.
        bool rebuild = false;
    };
    /// The counts of bodies come and gone and of objects moved to another parent, which is all that can change the
    /// body that carries a collider.
    using Lineage = std::pair<std::uint64_t, std::uint64_t>;
    /// What a solid's shape was last found to be right for. While all of it is the same, bit for bit, the shape still
    /// is.
    struct Check {
        Affine world;
        b2Transform body;
        unsigned revision;

        /// Bit for bit on purpose: a zero that changed its sign, or any other change at all, bakes the shape again.
        /// Each part is compared where it lies: a copy made for the purpose would be written field by field and read
        /// back with wider loads at once, a store-forwarding stall.
        bool Holds(const Affine& nowWorld, const b2Transform& nowBody, unsigned nowRevision) const {
            // NOLINTBEGIN(bugprone-suspicious-memory-comparison): the assertions below rule out padding.
            return revision == nowRevision && std::memcmp(&world, &nowWorld, sizeof(Affine)) == 0 &&
                   std::memcmp(&body, &nowBody, sizeof(b2Transform)) == 0;
            // NOLINTEND(bugprone-suspicious-memory-comparison)
        }
    };
    static_assert(sizeof(Affine) == 6 * sizeof(float) && sizeof(b2Transform) == 4 * sizeof(float),
                  "no padding to compare");
    struct Solid {
        const Collider* collider = nullptr;
        b2Fixture* fixture = nullptr;
        /// The rigid body that it is part of; without one it has a static body of its own.
        const RigidBody* carrier = nullptr;
        Anchor own;
        int layer = 0;
        Shape shape;
        /// The live rigid body on its object or nearest above it, as it was when the lineage was last as it is now.
        const RigidBody* above = nullptr;
        Lineage aboveSeen{~0U, ~0U};
        std::optional<Check> checked;

        /// Whether Box2D has it as it is: nothing of it, its object or its body has changed since it was last looked
        /// at, so that there is nothing to push. With `layersHeld`, no object has changed its layer since then.
        bool IsSettled(Lineage lineage, bool layersHeld) const;
    };

    b2Body* MakeBody();
    /// Finds the body that carries a solid, for when bodies have come or gone or objects changed parents.
    void FindCarrier(Solid& solid, Lineage now);
    /// Whether its shape still fits how its object stands on its body; asked again only once either has moved.
    static bool IsStillBaked(Solid& solid);
    /// Brings a body to its object and its velocity, and answers whether it must also be told its kind and mass.
    bool Push(Mover& mover);
    void SetVelocity(Mover& mover);
    void Rebuild(Mover& mover);
    void Push(Solid& solid, Lineage lineage);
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
    std::uint64_t bodyChanges = 0;
    /// The count of layer changes when every solid was last brought up to date.
    std::uint64_t layersSeen = ~0ULL;
    std::vector<Solid> solids;
    std::vector<Contact> collisions;
};

}  // namespace Brindlecove::Engine
