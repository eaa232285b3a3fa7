/*
 * Checks the animator on a small two-part figure, and the rigs that ship with the game. The
 * fixture parses the moves and the figure, adds the rig to the scene and collects the names of
 * fired events; the tests then set parameters or play clips, let time pass and compare state, pose
 * and events. Two further tests cover faulty animation files and parts claimed twice.
 */
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/animation/Rig.h"
#include "support/WorldTest.h"

namespace Brindlecove {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

// Event times are fractions of the clip, so "Cast" at 1 fires at the very end of Skill. Walk lists
// its events out of order on purpose of coverage: "Left" at 0 must still come first.
const json kMoves = json::parse(R"({
    "start": "Idle",
    "parameters": { "isWalk": false, "pace": 1, "UseSkill": "trigger" },
    "clips": {
        "Idle": { "length": 1, "loop": true },
        "Walk": { "length": 1, "loop": true, "speed": "pace",
                  "tracks": { "Arm.x": [[0, 0], [1, 100, "Linear"]], "Wing.angle": [[0, 5]] },
                  "events": [{ "at": 0.5, "name": "Right" }, { "at": 0, "name": "Left" }] },
        "Skill": { "length": 0.5, "tracks": { "Arm.angle": [[0, 40]], "Arm.scaleY": [[0, 0.5]] },
                   "events": [{ "at": 1, "name": "Cast" }] } },
    "transitions": [
        { "from": "*", "to": "Skill", "if": "UseSkill" },
        { "from": "Idle", "to": "Walk", "if": "isWalk" },
        { "from": "Walk", "to": "Idle", "if": "!isWalk" },
        { "from": "Skill", "to": "Idle", "atEnd": true } ] })");

const json kFigure = json::parse(R"({
    "origin": [100, 200],
    "parts": [ { "name": "Body", "at": [100, 150] },
               { "name": "Arm", "parent": "Body", "at": [130, 100], "angle": 10, "scale": 2 } ] })");

/// The plans come first, so that they outlive the world.
struct Plans {
    Plans() { plan.animation = &moves; }

    AnimationSet moves = AnimationSet::Parse(kMoves);
    RigPlan plan = RigPlan::Parse(kFigure);
};

class AnimatorTest : protected Plans, public WorldTest {
protected:
    AnimatorTest() {
        animator.OnEvent.Subscribe(scene, [this](const std::string& name) { events.push_back(name); });
    }

    // The order of these members matters: the animator and the arm are taken from the rig, so it
    // has to be made first.
    Rig& rig = AddRig(scene, "Figure", plan);
    Animator& animator = *rig.BodyAnimator();
    SceneObject& arm = rig.Part("Arm");
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, AClipMovesPartsFromTheirRestAndTheNextOnePutsThemBack) {
    // The arm lies 30 to the right of the origin and 100 above it; at 100 pixels to a unit, with y
    // turned upwards, that is (0.3, 1).
    EXPECT_LT(glm::distance(arm.Position(), Vec2{0.3f, 1}), 1e-5f);
    // Starting at 2.25 lands a quarter into the third loop, where the track has moved the arm by
    // 25 pixels: 0.3 + 0.25 = 0.55.
    animator.Play("Walk", 2.25f);
    EXPECT_FLOAT_EQ(arm.Position().x, 0.55f);
    animator.Play("Skill");
    // Skill has no track for x, so the arm returns to its rest. Tracks build on the rest pose: the
    // angle is 10 + 40, and the height 2 * 0.5.
    EXPECT_FLOAT_EQ(arm.Position().x, 0.3f);
    EXPECT_EQ(arm.Angle(), 50);
    EXPECT_EQ(arm.Scale(), Vec2(2, 1));
}

TEST_F(AnimatorTest, ATriggerPlaysItsClipOnceWithItsLastEvent) {
    animator.SetTrigger("UseSkill");
    RunSeconds(0.25f);
    EXPECT_EQ(animator.State(), "Skill");
    // A quarter of a second is half of the clip's 0.5 seconds.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.001f);
    RunSeconds(2);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_THAT(events, ElementsAre("Cast"));
}

TEST_F(AnimatorTest, ALoopMissesNoEventHoweverFastItRuns) {
    animator.SetBool("isWalk", true);
    animator.SetFloat("pace", 4);
    // At pace 4 this step covers one whole loop, with events at 0, 0.5 and 1; the next runs on to
    // 2.2 and adds those at 1.5 and 2.
    animator.Advance(0.25f);
    animator.Advance(0.3f);
    EXPECT_THAT(events, ElementsAre("Left", "Right", "Left", "Right", "Left"));
}

TEST_F(AnimatorTest, AskingForTheSameCrossFadeEveryFrameDoesNotStallIt) {
    animator.Play("Skill");
    for (int frame = 0; frame < 6; ++frame) {
        animator.CrossFade("Idle", 0.2f);
        RunFrames();
    }
    // Six frames make 0.1 seconds, half of the fade, so the angle is midway between 50 and 10. Had
    // each call restarted the fade, it would still be near 50.
    EXPECT_NEAR(arm.Angle(), 30, 0.01f);
    RunSeconds(0.2f);
    EXPECT_EQ(arm.Angle(), 10);
}

TEST_F(AnimatorTest, AFigurePooledByItsOwnEventStartsAfresh) {
    animator.OnEvent.Subscribe(scene, [this] {
        // Switches the figure off and on from inside its own event, as a pool would.
        rig.Object().SetActive(false);
        rig.Object().SetActive(true);
    });
    animator.SetBool("isWalk", true);
    animator.Advance(0.75f);
    // The step would also have reached "Right" at 0.5, but the restart drops what was left of it.
    EXPECT_THAT(events, ElementsAre("Left"));
    EXPECT_FLOAT_EQ(arm.Position().x, 0.3f);

    RunSeconds(0.5f);
    // The restart has cleared isWalk as well, or the figure would be walking again.
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.001f);
}

TEST_F(AnimatorTest, APauseStopsItUnlessItIgnoresTheTimeScale) {
    // With the scale at 0, time stands still for animators that follow it.
    Time().scale = 0;
    RunSeconds(0.5f);
    EXPECT_EQ(animator.NormalizedTime(), 0);
    animator.ignoresTimeScale = true;
    RunSeconds(0.5f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.001f);
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndChangeNothing) {
    animator.Play("Dance");
    animator.SetBool("isFlying", true);
    animator.SetBool("isFlying", true);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Dance")));
    // Two calls with the same unknown parameter give a single warning.
    EXPECT_THAT(log.warnings, SizeIs(1));
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_EQ(animator.ClipLength("Dance"), 0);
}

TEST(AnimationFiles, AFaultIsNamedByItsField) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"start": "Nap"})", "start: no clip is named \"Nap\""},
        {R"({"clips": {"Walk": {"length": 0}}})", "clips: Walk: length"},
        {R"({"clips": {"Walk": {"tracks": {"Arm.z": [[0, 1]]}}}})", "clips: Walk: tracks: Arm.z: no property"},
        {R"({"clips": {"Walk": {"tracks": {"Arm.x": [[1, 0], [0, 1]]}}}})", "Arm.x: needs keys, in order"},
        {R"({"transitions": [{"from": "*", "to": "Idle", "if": "!tired"}]})", "transitions: 0: no parameter"},
    };
    for (const auto& [patch, message] : faults) {
        json broken = kMoves;
        // A merge patch changes only the members it names and keeps the rest, but replaces arrays
        // whole, so each case holds one fault.
        broken.merge_patch(json::parse(patch));
        EXPECT_THAT([&] { AnimationSet::Parse(broken); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

using ShippedRigs = WorldTest;

TEST_F(ShippedRigs, AllLoadAndNoPartAnswersToTwoAnimators) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("rigs"))) {
        const RigPlan& plan = AddRig(scene, file.path().stem()).Plan();
        std::set<std::string> moved;
        const auto claim = [&](const AnimationSet* set) {
            if (!set) return;
            // A part the rig does not have is skipped; for the others, insert reports false when
            // another animation set of the same rig has already claimed the name.
            for (const std::string& part : set->parts)
                EXPECT_TRUE(!plan.FindPart(part) || moved.insert(part).second) << file.path() << ": " << part;
        };
        claim(plan.animation);
        for (const RigPlan::Part& part : plan.parts) claim(part.animation);
        ++count;
    }
    // Guards against passing on an empty folder.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Brindlecove
