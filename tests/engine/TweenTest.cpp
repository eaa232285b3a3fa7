/*
 * Checks tweens by running the world for set times and comparing places with values worked out
 * from the easing curves. Later tests turn to the table that holds the tweens: callbacks start,
 * kill and destroy while it is being walked, and handles must go on reaching their own tween and
 * no other. A Tween is only a handle, so dropping it does not stop what it started. Leaks are
 * caught with Tween::Count() and with the use counts of shared pointers captured by callbacks.
 */
#include "support/WorldTest.h"

namespace Brindlecove {
namespace {

class TweenTest : public WorldTest {
protected:
    SceneObject& object = scene.AddChild("Object");
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Goes through the eases by number up to OutBounce, so one declared after it would not be
    // covered. Neighbours lie a thousandth apart and may differ by 0.02, which allows a steep
    // curve but no jump.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.02f) << ease << " " << i;
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOut) {
    const std::pair<const char*, std::function<Tween()>> moves[] = {
        {"MoveX", [this] { return Tween::MoveX(object, 10, 1); }},
        {"MoveLocal",
         [this] {
             return Tween::MoveLocal(object, {10, 7}, 1);
         }},
    };
    for (const auto& [name, move] : moves) {
        object.SetPosition({0, 0});
        move().After(0.5f);
        // Moved during the delay: after one second the tween is halfway, at 2 + 8 * 0.75 = 8. A
        // start read at creation would give 7.5.
        object.SetPosition({2, 7});
        RunSeconds(1);
        EXPECT_NEAR(object.Position().x, 8, 1e-3f) << name;
        RunSeconds(0.5f);
        EXPECT_EQ(object.Position(), Vec2(10, 7)) << name;
        // Zero also shows that the first move is gone before the second one starts on the same
        // object.
        EXPECT_EQ(Tween::Count(), 0u) << name;
    }
}

TEST_F(TweenTest, TweensBegunTogetherKeepTheirOwnEaseAndTiming) {
    struct Case {
        Ease ease;
        float seconds, delay, at;
    };
    // Where each is half a second after they all began, from 0 to 10.
    const Case cases[] = {
        {Ease::OutQuad, 1, 0, 7.5f},       {Ease::Linear, 1, 0, 5},       {Ease::OutQuad, 1, 0, 7.5f},
        {Ease::OutQuad, 1, 0.25f, 4.375f}, {Ease::OutQuad, 2, 0, 4.375f}, {Ease::InQuad, 1, 0, 2.5f},
    };
    std::vector<SceneObject*> movers;
    for (const Case& move : cases) {
        movers.push_back(&scene.AddChild("Mover"));
        Tween::MoveLocal(*movers.back(), {10, 0}, move.seconds).With(move.ease).After(move.delay);
    }
    RunSeconds(0.5f);
    for (std::size_t i = 0; i < movers.size(); ++i) EXPECT_NEAR(movers[i]->Position().x, cases[i].at, 1e-3f) << i;
}

// Each frame applies them in the order they were made, also after others have ended around them.
TEST_F(TweenTest, TheNewestOfTweensOnOneThingHasTheLastWord) {
    Tween::Scale(object, 2, 0.1f);
    Tween::MoveLocalY(object, 10, 0.2f);
    Tween::MoveLocal(object, {10, 0}, 1);
    Tween::MoveLocal(object, {-10, 0}, 1);
    // Made last, so its height wins over the older MoveLocal, which writes y as well. It ends at
    // 0.75 s with y at 20; after that MoveLocal has y to itself again and brings it back to 0.
    Tween::DelayedCall(object, 0.5f, [this] { Tween::MoveLocalY(object, 20, 0.25f); });
    RunSeconds(0.25f);
    EXPECT_LT(object.Position().x, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(object.Position().y, 20);
    RunSeconds(0.25f);
    EXPECT_EQ(object.Position(), Vec2(-10, 0));
}

TEST_F(TweenTest, Loops) {
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 25, 100}, {Loop::Yoyo, 75, 0}, {Loop::Incremental, 125, 200}};
    for (const auto& [kind, midway, end] : cases) {
        object.SetAngle(0);
        Tween::Rotate(object, 100, 1).With(Ease::Linear).Loops(2, kind);
        // A quarter into the second loop: Restart is at 25 again, Yoyo is on its way back at 75,
        // and Incremental goes on from 100 to 125.
        RunSeconds(1.25f);
        EXPECT_NEAR(object.Angle(), midway, 0.01f);
        RunSeconds(1);
        EXPECT_EQ(object.Angle(), end);
    }
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryLoop) {
    int calls = 0;
    // One loop takes 1.5 s: up in 0.5, with the scaling alongside, a wait to 1.0 where the call
    // comes, then down. The checks at 0.75, 2.25 and 3.25 s fall before the first call, before the
    // second and after the end.
    Tween::Sequence(object)
        .Then(Tween::MoveLocalY(object, 4, 0.5f))
        .Join(Tween::Scale(object, 2, 0.25f))
        .Wait(0.5f)
        .Call([&] { ++calls; })
        .Then(Tween::MoveLocalY(object, 0, 0.5f))
        .Loops(2);
    RunSeconds(0.75f);
    EXPECT_EQ(std::tuple(object.Position().y, object.Scale().x, calls), std::tuple(4, 2, 0));
    RunSeconds(1.5f);
    EXPECT_EQ(std::tuple(object.Position().y, calls), std::tuple(4, 1));
    RunSeconds(1);
    EXPECT_EQ(std::tuple(object.Position().y, calls), std::tuple(0, 2));
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndInactivityButNotANewLife) {
    // Game time stands still, so MoveX gets nowhere while the delayed calls still count their
    // seconds.
    Time().scale = 0;
    int calls = 0;
    Component& part = object.AddChild("Part").Add<Component>();
    Tween::DelayedCall(part, 1, [&] { ++calls; });
    Tween::DelayedCall(part, 2, [&] { ++calls; });
    Tween::MoveX(object, 1, 0.1f);
    object.SetActive(false);
    RunSeconds(1);
    // Comes between the two calls and drops the second, although that belongs to a component on a
    // child.
    object.BeginNewLife();
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object.Position().x, 0);
}

TEST_F(TweenTest, AWaitingCallThatIsRetimedComesAtItsNewTime) {
    // Each is due at 2.5 s until it is retimed to 0.5 s.
    const std::pair<std::function<Tween(Tween)>, std::function<void(Tween)>> cases[] = {
        {[](Tween call) { return call.After(2).Loops(1); }, [](Tween call) { call.After(0); }},
        {[](Tween call) { return call.Loops(5).After(0); }, [](Tween call) { call.Loops(1); }},
    };
    for (const auto& [setUp, retime] : cases) {
        int calls = 0;
        const Tween call = setUp(Tween::DelayedCall(object, 0.5f, [&] { ++calls; }));
        RunSeconds(0.25f);
        // Made while the call is waiting. A due time fixed at setup would still be 2.5 s, and
        // nothing would have been called by the check at 0.75 s.
        retime(call);
        RunSeconds(0.5f);
        EXPECT_EQ(calls, 1);
    }
}

// More than the table had room for, while the call's own tween is being run.
TEST_F(TweenTest, ACallbackMayDestroyItsOwnerAndStartMore) {
    int calls = 0;
    Tween::Sequence(object).Call([&] {
        // Destruction waits for the frame's end, so the object can still be given tweens here.
        // They must end with it, without completing.
        object.Destroy();
        for (int i = 0; i < 1000; ++i) Tween::Scale(object, 2, 0.1f).OnComplete([&] { ++calls; });
    });
    RunSeconds(1);
    EXPECT_EQ(calls + Tween::Count(), 0u);
}

// Others end and begin around them, also from within a call while they are being run; a handle still reaches its own.
TEST_F(TweenTest, HandlesReachTheirTweensWhileOthersEndAndBegin) {
    std::vector<SceneObject*> movers;
    std::vector<Tween> glides;
    const auto glide = [&] {
        movers.push_back(&scene.AddChild("Mover"));
        glides.push_back(Tween::MoveLocal(*movers.back(), {10, 0}, 1).With(Ease::Linear));
    };
    glide();
    // Short tweens between the glides, so that many entries end around them before the call at
    // 0.25 s.
    for (int i = 0; i < 100; ++i) Tween::Scale(object, 2, 0.1f);
    glide();
    glide();
    Tween::DelayedCall(object, 0.25f, [&] {
        const Tween first = Tween::Scale(object, 3, 1);
        for (int i = 0; i < 100; ++i) Tween::Rotate(object, 90, 1);
        first.Kill();
        glides[1].Kill();
        // The delay counts from the tween's beginning, not from this call: at 0.75 s the glide has
        // run for 0.25 s and stands at 2.5, and at 1 s it stands at 5.
        glides[2].After(0.5f);
    });
    RunSeconds(0.75f);
    EXPECT_NEAR(movers[0]->Position().x, 7.5f, 1e-3f);
    // Killed at 0.25 s, it stays where that frame left it.
    EXPECT_NEAR(movers[1]->Position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(movers[2]->Position().x, 2.5f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(movers[0]->Position().x, 10);
    EXPECT_NEAR(movers[1]->Position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(movers[2]->Position().x, 5, 1e-3f);
    EXPECT_EQ(std::tuple(glides[0].IsPlaying(), glides[1].IsPlaying(), glides[2].IsPlaying()),
              std::tuple(false, false, true));
    // The 100 rotations, which run until 1.25 s, and the delayed glide.
    EXPECT_EQ(Tween::Count(), 101u);
}

// A handle to a tween that is over reaches nothing, also when its slot has gone to one begun after it.
TEST_F(TweenTest, AHandleToATweenThatIsOverTouchesNoOther) {
    const Tween over = Tween::Scale(object, 2, 0.1f);
    Tween::DelayedCall(object, 0.1f, [this] {
        // Begun around the time the first tween ends, so one of them may get its slot.
        for (int i = 0; i < 100; ++i) Tween::Rotate(object, 90, 1);
    });
    RunSeconds(0.25f);
    std::vector<SceneObject*> movers;
    for (int i = 0; i < 2; ++i) {
        movers.push_back(&scene.AddChild("Mover"));
        Tween::MoveLocal(*movers.back(), {10, 0}, 0.5f);
    }
    over.Kill();
    // If either call reached another tween, a mover would be late or the count would be off.
    over.After(1).Loops(3);
    RunSeconds(0.5f);
    EXPECT_FALSE(over.IsPlaying());
    EXPECT_EQ(std::tuple(movers[0]->Position(), movers[1]->Position()), std::tuple(Vec2(10, 0), Vec2(10, 0)));
    EXPECT_EQ(Tween::Count(), 100u);
}

// A step is its sequence's: a routine that awaits one goes on once the sequence is killed.
TEST_F(TweenTest, AStepEndsWithItsSequence) {
    struct Waiter : Component {
        Tween step;
        bool woken = false;
        Routine Wait() {
            // The step must be set before the routine starts, since this waits for whatever the
            // handle names at that moment.
            co_await step;
            woken = true;
        }
    };
    Waiter& waiter = object.Add<Waiter>();
    waiter.step = Tween::MoveLocalY(object, 4, 1);
    const Tween sequence = Tween::Sequence(object).Then(waiter.step);
    waiter.Start(waiter.Wait());
    RunSeconds(0.5f);
    EXPECT_TRUE(waiter.step.IsPlaying());
    // Halfway through the step, so only the kill can wake the routine this early.
    sequence.Kill();
    RunFrames(2);
    EXPECT_FALSE(waiter.step.IsPlaying());
    EXPECT_TRUE(waiter.woken);
}

// A call added to a sequence that was killed never runs, and lets go of what it captured.
TEST_F(TweenTest, ACallAddedToAKilledSequenceHoldsNothing) {
    const auto held = std::make_shared<int>(0);
    const Tween sequence = Tween::Sequence(object).Wait(1);
    sequence.Kill();
    // Each call brings its own copy of the pointer, so one that was kept would raise the use count
    // above 1.
    for (int i = 0; i < 3; ++i) sequence.Call([held] { ++*held; });
    RunFrames(2);
    EXPECT_EQ(std::pair(held.use_count(), *held), std::pair(1L, 0));
}

// A tween that this frame's walk has already passed, taken by a sequence that ends in the same frame, leaves its slot
// to nobody else until the walk has let go of it too.
TEST_F(TweenTest, AStepTakenAndEndedWithinAFrameLeavesItsSlotToOneTweenOnly) {
    SceneObject& other = scene.AddChild("Other");
    // Made before the Value tween, so each frame's walk reaches it first.
    const Tween early = Tween::MoveLocalX(object, 100, 10);
    Tween::Value(other, 0, 1, 0.05f, [](float) {}).OnComplete([&] { Tween::Sequence(other).Then(early).Kill(); });
    // Stops at the frame that kills the tween, so the next two can take whatever slots it gave up.
    // The limit keeps a failure from looping forever.
    for (int frame = 0; early.IsPlaying() && frame < 10; ++frame) RunFrames();
    ASSERT_FALSE(early.IsPlaying());
    std::vector<SceneObject*> movers;
    std::vector<Tween> glides;
    for (int i = 0; i < 2; ++i) {
        movers.push_back(&scene.AddChild("Mover"));
        glides.push_back(Tween::MoveLocalX(*movers.back(), 10, 1).With(Ease::Linear));
    }
    // Had the slot been given out twice, the two glides would share it: the count or a position
    // would be wrong, or killing one would stop the other.
    EXPECT_EQ(Tween::Count(), 2u);
    RunSeconds(0.5f);
    EXPECT_NEAR(movers[0]->Position().x, 5, 1e-3f);
    EXPECT_NEAR(movers[1]->Position().x, 5, 1e-3f);
    glides[0].Kill();
    RunSeconds(0.25f);
    EXPECT_TRUE(glides[1].IsPlaying());
    EXPECT_NEAR(movers[1]->Position().x, 7.5f, 1e-3f);
}

// A sequence that would play itself, or a step that plays it, would never end and never let go of its calls.
TEST_F(TweenTest, ASequenceRefusesItselfAndACircleOfSteps) {
    const std::pair<const char*, std::function<Tween()>> cases[] = {
        {"itself",
         [this] {
             const Tween sequence = Tween::Sequence(object).Wait(0.25f);
             // The refused step leaves the sequence as it was, so it still ends after 0.25 s and
             // completes once.
             return sequence.Then(sequence);
         }},
        {"a circle",
         [this] {
             const Tween inner = Tween::Sequence(object).Then(Tween::MoveLocalY(object, 4, 0.25f));
             const Tween outer = Tween::Sequence(object).Then(inner);
             // The outer sequence already plays the inner one, so this would close the circle and
             // has to be refused.
             inner.Then(outer);
             return outer;
         }},
    };
    for (const auto& [name, make] : cases) {
        const auto held = std::make_shared<int>(0);
        make().OnComplete([held] { ++*held; });
        RunSeconds(0.5f);
        // Completed once, the callback released, and no tween left over.
        EXPECT_EQ(std::tuple(held.use_count(), *held, Tween::Count()), std::tuple(1L, 1, 0u)) << name;
    }
}

TEST(TweenHandleTest, AHandleOutlastsItsWorld) {
    // Declared outside the block, so it is still there when the world has gone. Asking it or
    // changing it must then do nothing.
    Tween kept;
    {
        World world;
        SceneObject& scene = world.LoadSceneNow("Test", [](SceneObject&) {});
        kept = Tween::MoveLocal(scene.AddChild("Mover"), {1, 0}, 1);
        world.RunFrame(1.f / 60);
        EXPECT_TRUE(kept.IsPlaying());
    }
    EXPECT_FALSE(kept.IsPlaying());
    kept.After(1).Kill();
}

}  // namespace
}  // namespace Brindlecove
