/*
 * Runs a small world frame by frame and checks hook order, deferred destruction, events, routines,
 * scene loads, placement and sibling order. The hook, event and routine tests hang actions on a
 * Probe, which logs a hook into the fixture's list and then runs the action, so a test can act
 * from inside a hook and read afterwards what followed. Time passes by the frames a test runs,
 * sixty to a second unless it gives a length, so the expected values can be worked out by hand.
 */
#include <array>

#include "support/WorldTest.h"

namespace Brindlecove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks, and does whatever a test has hung on one.
struct Probe : Component {
    // Null cuts the probe off from the log, but its actions still run.
    std::vector<std::string>* calls = nullptr;
    std::map<std::string, std::function<void()>> actions;

    // Logs before it acts, so a hook whose action throws is still on record. The lookup comes
    // first because operator[] would add an empty function, and calling that throws.
    void Note(const std::string& hook) {
        if (calls) calls->push_back(hook);
        if (actions.contains(hook)) actions[hook]();
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnTeardown() override { Note("teardown"); }
};

class SceneTest : public WorldTest {
protected:
    // The list dies with this class, before the base class takes down the world. Probes torn down
    // after that would still write to it, so they are cut off first, inactive ones included.
    ~SceneTest() override {
        for (const auto& probe : world.FindAll<Probe>(Among::All)) probe->calls = nullptr;
    }

    // The list is connected in the setup callback, early enough for the created hook to be logged.
    // With active false that hook waits for the first activation, so a test can still hang an
    // action on it.
    Probe& AddProbe(bool active = true) {
        return *scene.Instantiate({"Probe", [&](SceneObject& it) { it.Add<Probe>().calls = &calls; }}, active)
                    .Get<Probe>();
    }

    std::vector<std::string> calls;
};

TEST_F(SceneTest, HooksComeInOrderAndDestructionWaitsForTheFrame) {
    const Ref<Probe> probe = AddProbe();
    // The object outlives the call: its late hook still runs in this frame, and only then come
    // disabled and teardown.
    probe->actions["frame"] = [&] { probe->Object().Destroy(); };
    // A frame of 0.02 s holds exactly one physics step, hence the single "step" in the list.
    world.RunFrame(0.02f);
    EXPECT_THAT(calls, ElementsAre("created", "enabled", "first", "step", "frame", "late", "disabled", "teardown"));
    EXPECT_FALSE(probe);

    AddProbe();  // Reuses the slots.
    // A reference to the dead probe must not come alive for the new one in its slot, and using it
    // throws.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note(""), std::logic_error);
}

TEST_F(SceneTest, AnObjectMayEndItselfInAnyHook) {
    for (const std::string hook : {"created", "enabled", "first", "step", "frame", "late"}) {
        for (const bool destroy : {false, true}) {
            // Starts inactive, so that the action is in place before the created hook, which
            // SetActive(true) sets off.
            const Ref<Probe> probe = AddProbe(false);
            probe->actions[hook] = [&] { destroy ? probe->Object().Destroy() : probe->Object().SetActive(false); };
            probe->Object().SetActive(true);
            RunFrames(2);
            // A probe that ends itself in created may never be enabled, so the two counts are
            // compared with each other and not with one.
            EXPECT_EQ(std::ranges::count(calls, "enabled"), std::ranges::count(calls, "disabled")) << hook;
            EXPECT_EQ(static_cast<bool>(probe), !destroy) << hook;
            calls.clear();
            // The log has just been emptied, so any hook that still reaches an ended probe shows
            // up here.
            RunFrames(2);
            EXPECT_TRUE(calls.empty()) << hook;
        }
    }
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddProbe().actions["frame"] = [] { throw std::runtime_error("oops"); };
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("oops")));
    EXPECT_EQ(calls.back(), "late");
}

// The first call gives "1rd": the first handler unsubscribes the second, which is still heard from
// the snapshot, and disables the third, whose Listen handler is skipped. The second call gives "2"
// alone, as the fourth probe has been destroyed by then.
TEST_F(SceneTest, EventsCallASnapshotAndSkipThoseWhoAreGone) {
    auto event = std::make_unique<Event<int>>();
    Probe &first = AddProbe(), &removed = AddProbe(), &disabled = AddProbe(), &destroyed = AddProbe();
    std::string heard;
    event->Subscribe(first, [&](int value) {
        heard += std::to_string(value);
        event->Unsubscribe(removed);
        disabled.SetEnabled(false);
        // Deletes the event from within its own call, so the call may not touch the event again
        // once a handler has returned.
        if (value == 2) event.reset();
    });
    event->Subscribe(removed, [&] { heard += "r"; });
    event->Listen(disabled, [&] { heard += "x"; });
    event->Subscribe(destroyed, [&] { heard += "d"; });

    (*event)(1);
    destroyed.Object().Destroy();
    RunFrames();
    (*event)(2);
    EXPECT_EQ(heard, "1rd2");
}

// The function is taken by value, so the coroutine keeps its own copy while it sleeps. The counter
// is only pointed to and must outlive the routine. It goes up before the function is called, so an
// ending triggered there finds it at 1.
Routine Count(int* counter, int times, std::function<void()> each) {
    for (int i = 0; i < times; ++i) {
        co_await Seconds(1);
        ++*counter;
        if (each) each();
    }
}

// Waits for a nested routine, adds 10 as soon as that is over, then waits for another: the counter
// goes 1, 11, 12.
Routine CountTwice(int* counter, std::function<void()> each) {
    co_await Count(counter, 1, each);
    *counter += 10;
    co_await Count(counter, 1, each);
}

TEST_F(SceneTest, RoutinesNestAndFollowTheTimeScale) {
    int counter = 0;
    // At double speed a routine's second takes 30 frames. Frame 30 must finish the inner routine
    // and also resume the outer one, so the counter goes from 0 to 11 without ever being seen at
    // 1.
    Time().scale = 2;
    const RoutineHandle routine = AddProbe().Start(CountTwice(&counter, {}));
    RunFrames(29);
    EXPECT_EQ(counter, 0);
    RunFrames(1);
    EXPECT_EQ(counter, 11);
    RunFrames(30);
    EXPECT_EQ(counter, 12);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, ARoutineCanEndItselfInEveryWay) {
    RoutineHandle routine;
    const std::function<void(Probe&)> endings[] = {
        [&](Probe&) { routine.Stop(); },
        [](Probe& probe) { probe.Object().SetActive(false); },
        [](Probe& probe) { probe.Object().SetActive(false), probe.Object().SetActive(true); },
        [](Probe&) { throw std::runtime_error("oops"); },
    };
    // Each ending strikes inside the nested routine when the counter is 1. Three seconds would be
    // enough for both halves, so a routine that survived would bring it to 12. The counter belongs
    // to this round, so nothing may still point to it afterwards.
    for (const auto& end : endings) {
        int counter = 0;
        Probe& probe = AddProbe();
        routine = probe.Start(CountTwice(&counter, [&] { end(probe); }));
        RunSeconds(3);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(world.RoutineCount(), 0u);
    }
    // Of the four endings only the exception leaves an error, and exactly one.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(SceneTest, ASingleLoadEndsScenesWithTheirTweensAndRoutinesButKeepsThePersistent) {
    int counter = 0;
    Probe& doomed = AddProbe();
    doomed.Start(Count(&counter, 5, {}));
    Tween::Move(doomed.Object(), {5, 5}, 1).OnComplete([&] { ++counter; });
    const Ref<SceneObject> kept = world.Persistent().AddChild("Kept");
    world.DefineScene("Next", [](SceneObject& root) { root.AddChild("Only"); });
    // Far less than the second that the routine and the tween need, so both are still under way
    // when the load begins.
    RunFrames(5);

    EXPECT_FALSE(world.LoadScene("Unknown", LoadMode::Single));
    const auto load = world.LoadScene("Next", LoadMode::Single);
    // The load only begins with the call; the frames after it carry it out.
    EXPECT_FALSE(load->isDone);
    RunSeconds(2);
    EXPECT_TRUE(load->isDone && kept);
    EXPECT_THAT(world.SceneNames(), ElementsAre("Next"));
    // None of the three can be negative, so a sum of zero means that each is zero: no late tick or
    // completion, no tween and no routine left.
    EXPECT_EQ(counter + Tween::Count() + world.RoutineCount(), 0u);
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(SceneTest, ChildrenFollowTheirParentsPlaceAndKeepTheirPositionWhenMoved) {
    SceneObject& panel = scene.AddChild("Panel", Place::Sized({200, 100}));
    SceneObject& corner = panel.AddChild("Corner", Place::TopRight({10, 20}, {40, 20}));
    // The panel is centred on the origin, so its top right is (100, 50). Insets of 10 and 20 put
    // the corner's own top right at (90, 30), and its size of 40 by 20 puts the other end at (50,
    // 10).
    EXPECT_EQ(corner.WorldRect(), (Rect{{50, 10}, {90, 30}}));

    panel.SetSize({400, 100});
    panel.SetScale(2);
    // The wider panel has its top right at (200, 50), which puts the corner's centre at (170, 20)
    // inside the panel, and the scale of 2 doubles that.
    EXPECT_EQ(corner.Position(), Vec2(340, 40));
    corner.Detach();
    EXPECT_EQ(corner.Position(), Vec2(340, 40));
}

// An object keeps where it stands until its own place or something above it changes, and must then stand, as deep and
// as carried, where a new object put through the same changes would.
TEST_F(SceneTest, AnObjectStandsWhereAFreshCopyWouldAfterEveryChange) {
    struct Chain {
        SceneObject *carrier, *panel, *item;
    };
    const auto build = [&] {
        SceneObject& carrier = scene.AddChild("Carrier");
        SceneObject& panel = carrier.AddChild("Panel", Place::Sized({200, 100}));
        return Chain{&carrier, &panel, &panel.AddChild("Item", Place::TopRight({10, 20}, {40, 20}))};
    };
    const std::pair<std::string, std::function<void(const Chain&)>> changes[] = {
        {"the item shifts",
         [](const Chain& it) {
             it.item->SetLocalPosition({-5, 7});
         }},
        {"the carrier shifts",
         [](const Chain& it) {
             it.carrier->SetLocalPosition({3, 4});
         }},
        {"the panel turns", [](const Chain& it) { it.panel->SetAngle(30); }},
        {"the item shifts under it",
         [](const Chain& it) {
             it.item->SetLocalPosition({6, -2});
         }},
        {"the carrier flips",
         [](const Chain& it) {
             // Uneven scaling above a panel turned by 30 degrees skews the item, so its axes are
             // compared below as well as its origin.
             it.carrier->SetScale({-2, 0.5f});
         }},
        {"the panel grows",
         [](const Chain& it) {
             it.panel->SetSize({300, 80});
         }},
        {"the carrier sinks", [](const Chain& it) { it.carrier->SetDepth(2); }},
        {"the item rises", [](const Chain& it) { it.item->SetDepth(-0.5f); }},
        {"the carrier moves in steps", [](const Chain& it) { it.carrier->DrawBetweenSteps(); }},
        {"the item leaves the panel", [](const Chain& it) { it.item->SetParent(*it.carrier); }},
        {"the item shifts twice",
         [](const Chain& it) {
             it.item->Translate({1, 1});
             it.item->Translate({2, -3});
         }},
    };
    const Chain kept = build();
    for (std::size_t done = 0; done < std::size(changes); ++done) {
        SCOPED_TRACE(changes[done].first);
        (void)kept.item->ToWorld();
        changes[done].second(kept);
        const Chain fresh = build();
        // The fresh chain gets the same changes in the same order, so even the rounding agrees and
        // the floats can be compared exactly.
        for (std::size_t i = 0; i <= done; ++i) changes[i].second(fresh);
        const Affine &now = kept.item->ToWorld(), &expected = fresh.item->ToWorld();
        EXPECT_EQ(now.x, expected.x);
        EXPECT_EQ(now.y, expected.y);
        EXPECT_EQ(now.origin, expected.origin);
        EXPECT_EQ(kept.item->LocalRect(), fresh.item->LocalRect());
        EXPECT_EQ(kept.item->WorldDepth(), fresh.item->WorldDepth());
        EXPECT_EQ(kept.item->IsDrawnBetweenSteps(), fresh.item->IsDrawnBetweenSteps());
    }
    // Comparing two chains would miss an error they share, so the end is also checked against
    // known values: the carrier's depth of 2 plus the item's -0.5.
    EXPECT_EQ(kept.item->WorldDepth(), 1.5f);
    EXPECT_TRUE(kept.item->IsDrawnBetweenSteps());
}

// Each child knows its place among its siblings however they are shuffled around it.
TEST_F(SceneTest, ASiblingIndexFollowsEveryShuffle) {
    SceneObject& shelf = scene.AddChild("Shelf");
    SceneObject& elsewhere = scene.AddChild("Elsewhere");
    std::array<SceneObject*, 6> items{};
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = &shelf.AddChild(fmt::format("Item{}", i));
    // Lists the names and also checks that each child's index leads back to that child.
    const auto order = [&] {
        std::vector<std::string> names;
        for (const auto& child : shelf.Children()) names.push_back(child->name);
        for (const auto& child : shelf.Children())
            EXPECT_EQ(shelf.Children()[child->SiblingIndex()].get(), child.get());
        return names;
    };

    items[1]->SetParent(elsewhere);
    items[2]->SetParent(elsewhere);
    EXPECT_THAT(order(), ElementsAre("Item0", "Item3", "Item4", "Item5"));
    items[1]->SetParent(shelf);
    items[5]->SetSiblingIndex(0);
    // An index past the end means the last place.
    items[0]->SetSiblingIndex(99);
    EXPECT_THAT(order(), ElementsAre("Item5", "Item3", "Item4", "Item1", "Item0"));
    // Item1 stood before Item2 in the other parent, and its leaving moved Item2 up from 1 to 0.
    EXPECT_EQ(items[2]->SiblingIndex(), 0u);
    items[3]->Destroy();
    RunFrames();
    EXPECT_THAT(order(), ElementsAre("Item5", "Item4", "Item1", "Item0"));
}

// The mover covers 6 units a second, so each drawn frame must advance by 6/60 = 0.1, however the
// steps fall among the frames. The first three frames give the drawing steps to work between.
TEST_F(SceneTest, WhatMovesInStepsIsDrawnMovingEvenly) {
    Probe& mover = AddProbe();
    mover.Object().DrawBetweenSteps();
    mover.actions["step"] = [&] { mover.Object().Translate({6 * Time().step, 0}); };
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = mover.Object().DrawnPosition().x;
        RunFrames();
        EXPECT_NEAR(mover.Object().DrawnPosition().x - before, 0.1f, 1e-3f);
    }
}

}  // namespace
}  // namespace Brindlecove
