// What the engine adds to a frame. EngineFrame is the peers' workload as a scene: 1,000 sprites that glide out-quad
// over a minute, 200 balls that drop onto a long floor in one 60 Hz step a frame, and 50 labels that show the frame's
// number. BareFrame does the same work with nothing of ours but the draw list: what no engine could avoid.

#include <box2d/box2d.h>

#include <charconv>
#include <random>

#include "benchmarks/FrameTimes.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove {
namespace {

constexpr int kSprites = 1000, kBodies = 200, kLabels = 50;
// Both in seconds, so a glide lasts 3,600 frames.
constexpr float kFrame = 1.f / 60, kGlide = 60;
// The peers' pixels, at 30 to the metre.
constexpr float kMetre = 30;
// The screen comes to 18 by 39 units, and the pull to 10 units downwards.
constexpr Vec2 kScreen{540 / kMetre, 1170 / kMetre}, kGravity{0, -300 / kMetre};
// Balls are 40 pixels wide and start 45 apart, so they fall side by side without touching. Their
// lowest point starts at -480 and the floor's top is at -490, a drop of 10 pixels.
constexpr float kRadius = 20 / kMetre;
constexpr Vec2 kFloor{0, -500 / kMetre}, kFloorSize{100000 / kMetre, 20 / kMetre};

/// Where a ball starts, and where each sprite glides from and to: the same in both loops.
Vec2 BodyStart(int i) { return Vec2{i * 45, -460} / kMetre; }

// Sprite `i` goes from `from[i]` to `to[i]`. The fixed seed gives each loop the same pairs.
struct Glides {
    std::vector<Vec2> from, to;

    Glides() {
        std::mt19937 random(1);
        std::uniform_real_distribution<float> share(0, 1);
        // The origin is the screen's top left corner, so y runs from 0 down to -39. Braces
        // evaluate from left to right, which settles that x takes its random number before y.
        const auto anywhere = [&] { return Vec2{share(random), -share(random)} * kScreen; };
        for (int i = 0; i < kSprites; ++i) {
            from.push_back(anywhere());
            to.push_back(anywhere());
        }
    }
};

void BuildPeerScene(SceneObject& root, std::vector<Ref<Label>>& labels) {
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    // Half of 39 units, centred on (9, -19.5), shows just the rectangle that the glides are drawn
    // from.
    camera.halfHeight = kScreen.y / 2;
    camera.Object().SetPosition(kScreen * Vec2{0.5f, -0.5f});

    const Glides glides;
    for (int i = 0; i < kSprites; ++i) {
        SceneObject& object = root.AddChild("Sprite");
        object.Add<SpriteRenderer>("fx/star");
        object.SetPosition(glides.from[i]);
        Tween::MoveLocal(object, glides.to[i], kGlide);
    }

    Physics::Get().gravity = kGravity;
    root.AddChild("Floor").Add<BoxCollider>(kFloorSize, kFloor);
    for (int i = 0; i < kBodies; ++i) {
        SceneObject& object = root.AddChild("Ball");
        object.SetPosition(BodyStart(i));
        object.Add<RigidBody>();
        object.Add<CircleCollider>(kRadius);
    }

    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < kLabels; ++i)
        labels.emplace_back(canvas.AddChild("Label", Place::Top({0, i * 80}, {600, 80})).Add<Label>());
}

// The scene is built before the measured loop, and the labels are kept so that each frame can
// change them without a search.
void EngineFrame(benchmark::State& state) {
    World world;
    Time().step = kFrame;
    std::vector<Ref<Label>> labels;
    world.LoadSceneNow("Peers", [&](SceneObject& root) { BuildPeerScene(root, labels); });
    FrameTimes times;
    int frame = 0;
    times.Measure(state, [&] {
        const std::string number = std::to_string(++frame);
        // Set before the frame runs, so that the frame shows its own number.
        for (const Ref<Label>& label : labels) label->SetText(number);
        world.RunFrame(kFrame);
        benchmark::DoNotOptimize(world.Use<Stage>().Draw());
    });
    // Counted after the measured frames, so that the counting stays out of them.
    const DrawList& list = world.Use<Stage>().Draw();
    state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
// The fixed count takes both benchmarks through the same stretch of the glides and the same
// numbers on the labels.
BENCHMARK(EngineFrame)->Iterations(FrameTimes::kFrames)->Unit(benchmark::kMicrosecond);

// The world owns the body. CreateFixture clones the shape, so one shape can serve all the balls.
b2Body* AddBody(b2World& world, b2BodyType type, Vec2 position, const b2Shape& shape) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {position.x, position.y};
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&shape, 1);
    return body;
}

void BareFrame(benchmark::State& state) {
    b2World physics({kGravity.x, kGravity.y});
    // Balls at rest would otherwise fall asleep and drop out of the work.
    physics.SetAllowSleeping(false);
    physics.SetContinuousPhysics(false);
    b2PolygonShape floor;
    // SetAsBox takes half the width and half the height.
    floor.SetAsBox(kFloorSize.x / 2, kFloorSize.y / 2);
    AddBody(physics, b2_staticBody, kFloor, floor);
    b2CircleShape ball;
    ball.m_radius = kRadius;
    for (int i = 0; i < kBodies; ++i) AddBody(physics, b2_dynamicBody, BodyStart(i), ball);

    const Glides glides;
    const Region star = Sprite("fx/star")->picture;
    const Font& font = Atlas::Get().font;
    // Comes to 18 pixels. The same 540 / 1920 turns the 80 between the scene's labels into the
    // 22.5 used below.
    const float letter = 64 * 540 / 1920.f;
    DrawList list;
    FrameTimes times;
    int frame = 0;
    times.Measure(state, [&] {
        // 8 rounds for the velocities and 3 for the positions.
        physics.Step(kFrame, 8, 3);
        list.Begin({540, 1170});
        // The frame is counted up here, before its digits are written below, so the first one
        // shows 1 and is 1/3600 through the glide.
        const float progress = Eased(Ease::OutQuad, ++frame * kFrame / kGlide);
        for (int i = 0; i < kSprites; ++i) {
            // From units with y running down from 0 to pixels measured from the bottom: y = 0
            // lands at 1170, and y = -39 at 0.
            const Vec2 at = glm::mix(glides.from[i], glides.to[i], progress) * kMetre + Vec2{0, 1170};
            list.Add(star, Affine::From(at, 0, Vec2{kMetre / kArtUnitsPerWorldUnit}), Paint(kWhite));
        }
        char digits[12];
        // to_chars writes no terminator, so `end` marks where the digits stop. Twelve characters
        // hold any int.
        const char* end = std::to_chars(digits, digits + sizeof digits, frame).ptr;
        for (int i = 0; i < kLabels; ++i) {
            // The pen counts in letter sizes and is scaled to pixels only where a glyph is placed.
            float pen = 0;
            for (const char* digit = digits; digit != end; ++digit) {
                const Glyph& glyph = font.glyphs.at(static_cast<char32_t>(*digit));
                list.Add(glyph.fill, Affine::From({240 + pen * letter, 1150 - i * 22.5f}, 0, Vec2{letter}),
                         Paint(kWhite));
                pen += glyph.advance;
            }
        }
        benchmark::DoNotOptimize(list);
    });
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(BareFrame)->Iterations(FrameTimes::kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brindlecove
