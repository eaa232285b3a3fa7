/*
 * Sets up small scenes of boxes, bodies and triggers, runs the world for a time and checks where
 * things end up, which contacts they were told of and what queries find. A diary component on the
 * boxes records contacts as strings, and reading it empties it, so each check covers what happened
 * since the last one. Physics is a shared object, whose layers or gravity some tests set before
 * they build their scene. The last test goes to Box2D directly, without the engine's world.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include "support/WorldTest.h"

namespace Brindlecove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its object's contacts: "+Name" and "-Name" for a trigger, "!Name" for a collision.
struct ContactDiary : Component {
    void OnTriggerEnter(SceneObject& other) override {
        // The entry is written before the hook runs, as the hook may destroy or switch off either
        // object.
        entries.push_back("+" + other.name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(SceneObject& other) override { entries.push_back("-" + other.name); }
    void OnCollisionEnter(SceneObject& other) override { entries.push_back("!" + other.name); }

    std::vector<std::string> entries;
    std::function<void(SceneObject&)> onEnter;
};

class PhysicsTest : public WorldTest {
protected:
    // Without a RigidBody added by the test, a box stays where it is put and serves as ground or
    // obstacle.
    SceneObject& Box(std::string name, Vec2 at, Vec2 size = Vec2{1}) {
        SceneObject& object = scene.AddChild(std::move(name));
        object.SetPosition(at);
        object.Add<BoxCollider>(size);
        object.Add<ContactDiary>();
        return object;
    }
    SceneObject& Zone(std::string name, Vec2 at) {
        SceneObject& object = Box(std::move(name), at, Vec2{2});
        object.Get<Collider>()->AsTrigger();
        return object;
    }
    // Centred at -1 and 2 high, the floor has its top at 0, so a unit box rests on it with its
    // centre at 0.5.
    SceneObject& Floor() { return Box("Floor", {0, -1}, {100, 2}); }

    static std::vector<std::string> Heard(SceneObject& object) {
        // Takes the entries and leaves an empty list behind.
        return std::exchange(object.Get<ContactDiary>()->entries, {});
    }
    std::vector<std::string> Within(Vec2 center, float radius, LayerMask mask = kAllLayers) {
        std::vector<std::string> names;
        for (Collider* hit : physics.OverlapCircle(center, radius, mask)) names.push_back(hit->Object().name);
        return names;
    }
    // A frame exactly as long as a physics step, for tests that move things by hand between steps.
    void Step() { world.RunFrame(Time().step); }

    Physics& physics = Physics::Get();
};

TEST_F(PhysicsTest, ABodyLandsOnWhatItsLayerMeetsAndFallsThroughOnceItsLayerChanges) {
    // Walker meets layer 0, which is Ground. Ghost lists nothing to meet.
    physics.layers = Layers({{"Ground"}, {"Walker", MaskOf(0)}, {"Ghost"}});
    Floor();
    SceneObject& crate = Box("Crate", {0, 3});
    crate.SetLayer(physics.layers.Named("Walker"));
    crate.Add<RigidBody>();
    RunSeconds(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
    EXPECT_THAT(Heard(crate), ElementsAre("!Floor"));

    // The crate is at rest on the floor when its layer changes, so the standing contact must be
    // let go as well.
    crate.SetLayer(physics.layers.Named("Ghost"));
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -3);
    // A misspelt layer throws and is not taken for some other layer.
    EXPECT_THROW(physics.layers.Named("Gound"), std::invalid_argument);
}

TEST_F(PhysicsTest, ABodyStandsOnItsChildsColliderAsScaledAndMirrored) {
    Floor();
    SceneObject& figure = scene.AddChild("Figure");
    figure.SetPosition({0, 5});
    figure.SetScale({-2, 2});
    figure.Add<RigidBody>().fixedRotation = true;
    // Scaled by 2, the circle has radius 1 and its centre 2 below the figure, which therefore
    // stands at 3. The negative x mirrors the figure and must not turn it.
    figure.AddChild("Feet").Add<CircleCollider>(0.5f, Vec2{0, -1});
    RunSeconds(2);
    EXPECT_NEAR(figure.Position().y, 3, 0.03f);
    EXPECT_EQ(figure.Angle(), 0);

    figure.SetScale(1);
    RunSeconds(2);
    // At scale 1 the offset is 1 and the radius 0.5. The shape has to be rebuilt on a living body
    // for the figure to sink from 3 to 1.5.
    EXPECT_NEAR(figure.Position().y, 1.5f, 0.03f);
}

TEST_F(PhysicsTest, ABodyWithoutAColliderIsThrownAndStartsItsNextLifeAtRest) {
    SceneObject& limb = scene.AddChild("Limb");
    RigidBody& body = limb.Add<RigidBody>();
    body.mass = 2;
    // An impulse of 4 on mass 2 gives a speed of 2, so x is 2 after one second. Gravity of 10
    // brings y to about -5 in the same time.
    body.AddImpulse({4, 0});
    // An impulse as large as the inertia turns the body at 1 radian a second; Angle answers in
    // degrees, about 57.3.
    body.AddAngularImpulse(body.inertia);
    RunSeconds(1);
    EXPECT_NEAR(limb.Position().x, 2, 0.01f);
    EXPECT_NEAR(limb.Position().y, -5, 0.1f);
    EXPECT_NEAR(limb.Angle(), glm::degrees(1.f), 0.5f);

    limb.SetActive(false);
    limb.SetPosition({7, 7});
    // Without gravity, whatever speed was left from before the switch-off would show as a move
    // away from (7, 7).
    body.gravityScale = 0;
    limb.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(limb.Position(), Vec2(7, 7));
}

TEST_F(PhysicsTest, AKinematicBodyMovedByHandPushesWhatIsInItsWay) {
    Floor();
    // At 0.6 the hero's lower edge is 0.1 above the floor. A kinematic body does not fall, so that
    // height must hold to the end.
    SceneObject& hero = Box("Hero", {0, 0.6f});
    hero.Add<RigidBody>().isKinematic = true;
    SceneObject& foe = Box("Foe", {2, 0.5f});
    foe.Add<RigidBody>().fixedRotation = true;
    for (int step = 0; step < 100; ++step) {
        // A hundred moves of 0.06 make 6. The foe's centre ends one box width ahead, near 7.
        hero.Translate({0.06f, 0});
        Step();
    }
    EXPECT_NEAR(hero.Position().x, 6, 0.001f);
    EXPECT_FLOAT_EQ(hero.Position().y, 0.6f);
    EXPECT_NEAR(foe.Position().x, 7, 0.2f);
}

// A ram of mass 1 at 2 m/s meets a block at rest, and they go on together at 2 / (1 + the block's mass). Whatever is
// changed on the way, the block must arrive as heavy as it was last told to be.
TEST_F(PhysicsTest, ABodysMassHoldsThroughEveryChangeBeforeAMeeting) {
    const std::pair<const char*, std::function<void(SceneObject&)>> changes[] = {
        {"nothing", [](SceneObject&) {}},
        {"mass", [](SceneObject& block) { block.Get<RigidBody>()->mass = 1; }},
        {"kinematic and back",
         [this](SceneObject& block) {
             block.Get<RigidBody>()->isKinematic = true;
             // A step must run while the body is kinematic, or the physics would not see the
             // change at all.
             Step();
             block.Get<RigidBody>()->isKinematic = false;
         }},
        {"fixed rotation", [](SceneObject& block) { block.Get<RigidBody>()->fixedRotation = false; }},
        {"a collider gained", [](SceneObject& block) { block.AddChild("Horn").Add<CircleCollider>(0.2f); }},
        {"a collider lost", [](SceneObject& block) { block.FindChild("Spike")->Destroy(); }},
        {"a collider rebuilt",
         [](SceneObject& block) {
             block.Get<BoxCollider>()->SetSize({1, 0.9f});
         }},
    };
    // Nothing but the meeting may change the speeds.
    physics.gravity = {};
    for (const auto& [change, apply] : changes) {
        // The ram's front is at 0.5 and the block's near side at 2.5, so at speed 2 they meet
        // after one second. The change comes at 0.25 seconds and the speed is read at 1.75.
        SceneObject& ram = Box("Ram", {0, 0});
        ram.Add<RigidBody>().velocity = {2, 0};
        SceneObject& block = Box("Block", {3, 0});
        RigidBody& body = block.Add<RigidBody>();
        body.mass = 3;
        body.fixedRotation = true;
        // The spike lies within the block's outline, so losing it does not alter where they meet.
        block.AddChild("Spike").Add<CircleCollider>(0.1f, Vec2{0, 0.4f});
        RunSeconds(0.25f);
        apply(block);
        RunSeconds(1.5f);
        // With mass 3 the common speed is 2 / 4, or 0.5. Where the change sets the mass to 1 it is
        // 2 / 2, or 1.
        EXPECT_NEAR(body.velocity.x, 2 / (1 + body.mass), 0.01f) << change;
        ram.Destroy();
        block.Destroy();
        // Lets the destroyed objects go before the next case builds its own in the same place.
        RunFrames();
    }
}

// A plank hangs at 5 above the floor, under a holder that has no collider of its own, beside a sled that is held still.
// Once a body is above the plank, the plank falls with it and lands.
TEST_F(PhysicsTest, AColliderGoesWithWhicheverBodyIsNowAboveIt) {
    const std::pair<const char*, std::function<void(SceneObject&, SceneObject&, SceneObject&)>> changes[] = {
        {"its holder gains a body", [](SceneObject& holder, SceneObject&, SceneObject&) { holder.Add<RigidBody>(); }},
        {"it is hung under the sled",
         [](SceneObject&, SceneObject& plank, SceneObject& sled) {
             plank.SetParent(sled);
             sled.Get<RigidBody>()->isKinematic = false;
         }},
    };
    Floor();
    for (const auto& [change, apply] : changes) {
        SceneObject& holder = scene.AddChild("Holder");
        holder.SetPosition({0, 5});
        SceneObject& plank = Box("Plank", {0, 5});
        // Hung under the holder after it was placed, the plank keeps its position in the world.
        plank.SetParent(holder);
        SceneObject& sled = scene.AddChild("Sled");
        sled.SetPosition({3, 5});
        RigidBody& runners = sled.Add<RigidBody>();
        // The plank will hang 3 to the side of the sled's centre. With free rotation the sled
        // could tip and the plank would not land level.
        runners.isKinematic = runners.fixedRotation = true;
        RunSeconds(0.25f);
        EXPECT_EQ(plank.Position().y, 5) << change;
        apply(holder, plank, sled);
        RunSeconds(2);
        EXPECT_NEAR(plank.Position().y, 0.5f, 0.03f) << change;
        holder.Destroy();
        // The plank needs no call of its own, since it hangs under one of these two by now.
        sled.Destroy();
        RunFrames();
    }
}

TEST_F(PhysicsTest, AStillColliderThatIsReshapedMeetsThingsInItsNewShape) {
    SceneObject& floor = Floor();
    SceneObject& crate = Box("Crate", {0, 3});
    crate.Add<RigidBody>().fixedRotation = true;
    RunSeconds(2);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);

    // Still centred at -1 but now 4 high, the floor has its top at 1. The crate, already at rest,
    // must be lifted to 1.5.
    floor.Get<BoxCollider>()->SetSize({100, 4});
    RunSeconds(1);
    EXPECT_NEAR(crate.Position().y, 1.5f, 0.03f);
}

// A platform's top, held still by a kinematic body, is one that nothing moves from step to step, so it is left as it
// is between them; whatever then changes of it must still reach the crate that stands on it.
TEST_F(PhysicsTest, ACrateOnAStillPlatformFallsOnceThePlatformNoLongerHoldsIt) {
    const std::pair<const char*, std::function<void(SceneObject&)>> changes[] = {
        {"its layer", [this](SceneObject& top) { top.SetLayer(physics.layers.Named("Ghost")); }},
        {"a trigger", [](SceneObject& top) { top.Get<Collider>()->AsTrigger(); }},
        {"shrunk",
         [](SceneObject& top) {
             // The top now reaches 0.25 to either side, while the crate stands from 1.5 to 2.5 and
             // loses its support.
             top.Get<BoxCollider>()->SetSize({0.5f, 0.5f});
         }},
    };
    // The change that names Ghost looks it up when it is applied, so it finds the layers set here.
    physics.layers = Layers({{"Ground"}, {"Walker", MaskOf(0)}, {"Ghost"}});
    for (const auto& [change, apply] : changes) {
        SceneObject& platform = scene.AddChild("Platform");
        platform.Add<RigidBody>().isKinematic = true;
        SceneObject& top = Box("Top", {0, 0}, {6, 1});
        top.SetParent(platform);
        SceneObject& crate = Box("Crate", {2, 1.5f});
        crate.SetLayer(physics.layers.Named("Walker"));
        crate.Add<RigidBody>().fixedRotation = true;
        RunSeconds(1);
        // The top's upper face is at 0.5, so the crate's centre rests at 1.
        EXPECT_NEAR(crate.Position().y, 1, 0.03f) << change;
        EXPECT_EQ(top.Position(), Vec2(0, 0)) << change;

        apply(top);
        RunSeconds(1);
        EXPECT_LT(crate.Position().y, -1) << change;
        platform.Destroy();
        crate.Destroy();
        RunFrames();
    }
}

TEST_F(PhysicsTest, ABodyIsDrawnEvenlyBetweenSteps) {
    SceneObject& shot = scene.AddChild("Shot");
    shot.Add<RigidBody>().velocity = {6, 0};
    // A few frames first, so that there are steps to draw between.
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = shot.DrawnPosition().x;
        RunFrames();
        // At speed 6 a sixtieth of a second is 0.1. A shot drawn at its last step would stand
        // still in some frames and jump in others.
        EXPECT_NEAR(shot.DrawnPosition().x - before, 0.1f, 0.001f);
    }
}

TEST_F(PhysicsTest, ATriggerCarriedByItsParentMeetsThingsThatHaveNoBody) {
    SceneObject& dragon = Box("Dragon", {-5, 0});
    dragon.Add<RigidBody>().isKinematic = true;
    SceneObject& aura = Zone("Aura", {-5, 0});
    aura.SetParent(dragon);
    SceneObject& camp = Box("Camp", {0, 0});
    for (int step = 0; step < 100; ++step) {
        // The dragon goes from -5 to 5 and carries the aura through the camp, overlapping it from
        // about -1.5 to 1.5.
        dragon.Translate({0.1f, 0});
        Step();
    }
    // One entry and one exit, however many steps the overlap lasts, and nothing about the dragon
    // that carries it.
    EXPECT_THAT(Heard(aura), ElementsAre("+Camp", "-Camp"));
    EXPECT_THAT(Heard(camp), ElementsAre("+Aura", "-Aura"));
}

TEST_F(PhysicsTest, SwitchingOnInsideAnOverlapEntersAndSwitchingOffLeaves) {
    SceneObject& slash = Zone("Slash", {0, 0});
    SceneObject& foe = Zone("Foe", {0, 0});
    slash.Get<Collider>()->SetEnabled(false);
    Step();
    // A disabled collider meets nothing, even while it lies right inside another.
    EXPECT_THAT(Heard(slash), IsEmpty());

    slash.Get<Collider>()->SetEnabled(true);
    // Several steps pass, and the entry must still be told just once.
    RunSeconds(0.2f);
    EXPECT_THAT(Heard(slash), ElementsAre("+Foe"));

    // Off and on again between two steps: the overlap looks unchanged at the next one, yet slash
    // must hear an exit and a new entry.
    foe.SetActive(false);
    foe.SetActive(true);
    Step();
    EXPECT_THAT(Heard(slash), ElementsAre("-Foe", "+Foe"));
    EXPECT_THAT(Heard(foe), ElementsAre("+Slash", "+Slash")) << "the exit belongs to its last life";

    foe.Destroy();
    RunSeconds(0.2f);
    EXPECT_THAT(Within({0, 0}, 1), ElementsAre("Slash"));
}

TEST_F(PhysicsTest, ATriggerMeetsTheLongTheWideAndTheTouchingInTheOrderTheyCame) {
    // The right edge is at -4.5 + 3.95, or -0.55, inside a zone that begins at -1, though the
    // centre is far away.
    Box("Long", {-4.5f, 0}, {7.9f, 1});
    Floor();
    // Its left edge is at exactly 1, where the zone ends, and that counts as meeting.
    Box("Touching", {1.5f, 0});
    // The right edge is at -1.1, a tenth short of the zone.
    Box("Apart", {-1.6f, 0.5f});
    SceneObject& zone = Zone("Zone", {0, 0});
    Step();
    EXPECT_THAT(Heard(zone), ElementsAre("+Long", "+Floor", "+Touching"));
    Step();
    EXPECT_THAT(Heard(zone), IsEmpty());

    zone.SetPosition({30, 0});
    Step();
    // The floor reaches to 50, so the zone at 30 has not left it and no "-Floor" comes.
    EXPECT_THAT(Heard(zone), ElementsAre("-Long", "-Touching"));
}

TEST_F(PhysicsTest, AShotReusedByItsFirstHitDoesNotGetTheRestOfItsContacts) {
    SceneObject& shot = Zone("Shot", {0, 0});
    Box("First", {0, 0}).Add<RigidBody>();
    // The box spans 0.7 to 1.7 in height and the shot reaches 1, so both boxes overlap it from the
    // start.
    SceneObject& second = Box("Second", {0, 1.2f});
    // Acts as a pool would on a hit: the shot is switched off, moved away and switched on again
    // while its contacts are still being told. What was due to its earlier life must not reach it,
    // nor tell the second box of a shot that is gone.
    shot.Get<ContactDiary>()->onEnter = [&](SceneObject& other) {
        other.Destroy();
        other.SetActive(false);
        shot.SetActive(false);
        shot.SetPosition({50, 0});
        shot.SetActive(true);
    };
    RunSeconds(0.2f);
    EXPECT_THAT(Heard(shot), ElementsAre("+First"));
    EXPECT_THAT(Heard(second), IsEmpty());
}

TEST_F(PhysicsTest, ACircleFindsThingsWhereTheyAreNowInTheOrderTheyCame) {
    SceneObject& far = Box("Far", {20, 0});
    SceneObject& near = Box("Near", {1, 0});
    near.SetLayer(3);
    // The nearest corner is at (1.7, 1.7), about 2.4 from the centre. It lies in the square around
    // the circle but not in the circle.
    Box("Corner", {2.2f, 2.2f});
    EXPECT_THAT(Within({0, 0}, 2), ElementsAre("Near"));

    far.SetPosition({2.4f, 0});
    // No step has run since the move, so the query has to follow positions at once. The near edge
    // at 1.9 is inside the radius, and the box created first comes first, not the closer one.
    EXPECT_THAT(Within({0, 0}, 2), ElementsAre("Far", "Near"));
    EXPECT_THAT(Within({0, 0}, 2, MaskOf(3)), ElementsAre("Near"));

    near.SetLayer(0);
    // A change of layer counts at once too, and leaves the place in the order as it was.
    EXPECT_THAT(Within({0, 0}, 2, MaskOf(0)), ElementsAre("Far", "Near"));
    EXPECT_THAT(Within({0, 0}, 2, MaskOf(3)), IsEmpty());

    far.SetScale(0);
    Step();
    // Scaled to nothing, a collider is no longer found.
    EXPECT_THAT(Within({0, 0}, 2), ElementsAre("Near"));

    // The order holds across layers, whichever layer each came on.
    for (const auto& [name, layer] : {std::pair{"A", 2}, {"B", 0}, {"C", 1}, {"D", 0}, {"E", 2}, {"F", 1}})
        Box(name, {40, 0}).SetLayer(layer);
    EXPECT_THAT(Within({40, 0}, 1), ElementsAre("A", "B", "C", "D", "E", "F"));
    // Leaving out layer 0 drops B and D; the rest keep their order instead of being grouped by
    // layer.
    EXPECT_THAT(Within({40, 0}, 1, MaskOf(1, 2)), ElementsAre("A", "C", "E", "F"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOrTheOneItStartsIn) {
    SceneObject& wall = Box("Wall", {-6, 0});
    SceneObject& self = Box("Self", {0, 0});
    SceneObject& tent = scene.AddChild("Tent");
    // Moved by -3, the triangle has corners at (-4, -1), (-2, -1) and (-3, 1). Its right side
    // crosses height 0 at -2.5, the distance expected below.
    tent.Add<PolygonCollider>(std::vector<Vec2>{{-1, -1}, {1, -1}, {0, 1}}, Vec2{-3, 0});
    tent.SetLayer(1);

    // The ray starts inside this box, which is then the answer before anything ahead.
    EXPECT_EQ(&physics.Raycast({0, 0}, {-1, 0}, 10).value().collider->Object(), &self);
    EXPECT_NEAR(physics.Raycast({0, 0}, {-1, 0}, 10, kAllLayers, &self).value().distance, 2.5f, 0.001f);
    // The mask leaves out the tent on layer 1, so the ray goes on to the wall behind it.
    EXPECT_EQ(&physics.Raycast({-1, 0}, {-1, 0}, 10, MaskOf(0)).value().collider->Object(), &wall);
    // From -1 the tent is 1.5 away, just out of a reach of 1.4.
    EXPECT_FALSE(physics.Raycast({-1, 0}, {-1, 0}, 1.4f));
}

TEST_F(PhysicsTest, ATouchGoesToTheFrontmostColliderThatWantsIt) {
    SceneObject& front = Box("Front", {0, 0});
    SceneObject& back = Box("Back", {0.5f, 0});
    // The slot lies in front of both boxes but does not ask for touches, so it neither takes nor
    // blocks one.
    Zone("Slot", {0, 0}).SetDepth(-5);
    back.SetDepth(1);
    front.Get<Collider>()->Touchable();
    back.Get<Collider>()->Touchable();
    // Both boxes cover this point, and the one with less depth wins. At 0.75 only the back one is
    // left, and at -0.75 only the slot, which answers nothing.
    EXPECT_EQ(physics.TouchableAt({0.25f, 0}), &front);
    EXPECT_EQ(physics.TouchableAt({0.75f, 0}), &back);
    EXPECT_EQ(physics.TouchableAt({-0.75f, 0}), nullptr);
}

// Box2D's own profile reads a clock several times for each loose body on every step; the engine's timer reads none.
TEST(PhysicsClockTest, AStepOfManyLooseBodiesReadsNoClock) {
    b2World world({0, -10});
    b2CircleShape ball;
    ball.m_radius = 0.5f;
    for (int i = 0; i < 500; ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        // Balls of radius 0.5 at 2 apart do not touch, so the solver handles each of the 500 by
        // itself.
        definition.position = {i * 2.f, 0};
        world.CreateBody(&definition)->CreateFixture(&ball, 1);
    }
    for (int i = 0; i < 10; ++i) world.Step(1.f / 60, 8, 3);
    // Times measured by a real clock would add up to something above zero over this much work.
    EXPECT_EQ(world.GetProfile().step, 0);
    EXPECT_EQ(world.GetProfile().solveInit, 0);
}

}  // namespace
}  // namespace Brindlecove
