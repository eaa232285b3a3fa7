// What the engine adds to a frame: a busy scene beside a bare loop that does only the work that no engine could avoid.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove {
namespace {

constexpr int kSprites = 1000, kBodies = 200, kLabels = 50, kDigits = 4;
constexpr float kFrame = 1.f / 60, kStep = 0.02f;

Vec2 SpriteStart(int i) { return Vec2{i % 40, i / 40} * Vec2{0.3f, 0.4f} - Vec2{6, 5}; }
Vec2 BodyStart(int i) { return {i * 1.5f - 150, 0.5f}; }
std::string Number(std::uint64_t frame, int label) { return std::to_string(1000 + (frame * 7 + label) % 9000); }

void BuildBusyScene(SceneObject& root, std::vector<Ref<Label>>& labels) {
    root.AddChild("Camera").Add<Camera>().halfHeight = 15;
    for (int i = 0; i < kSprites; ++i) {
        SceneObject& object = root.AddChild("Sprite");
        object.Add<SpriteRenderer>("fx/star");
        object.SetPosition(SpriteStart(i));
        Tween::MoveLocal(object, SpriteStart(i) + 1.f, 1).Loops(Tween::kForever, Loop::Yoyo);
    }
    root.AddChild("Floor").Add<BoxCollider>(Vec2{400, 2}, Vec2{0, -1});
    for (int i = 0; i < kBodies; ++i) {
        SceneObject& object = root.AddChild("Body");
        object.SetPosition(BodyStart(i));
        object.Add<RigidBody>().fixedRotation = true;
        object.Add<BoxCollider>();
    }
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < kLabels; ++i) {
        labels.emplace_back(canvas.AddChild("Label", Place::Top({0, i * 80}, {600, 80})).Add<Label>());
        labels.back()->outline = Rgb(0);
    }
}

void EngineFrame(benchmark::State& state) {
    World world;
    std::vector<Ref<Label>> labels;
    world.LoadSceneNow("Busy", [&](SceneObject& root) { BuildBusyScene(root, labels); });
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) labels[i]->SetText(Number(Time().frame, i));
        world.RunFrame(kFrame);
        benchmark::DoNotOptimize(world.Use<Stage>().Draw());
    }
    const DrawList& list = world.Use<Stage>().Draw();
    state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

void AddBox(b2World& world, b2BodyType type, Vec2 position, Vec2 size) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {position.x, position.y};
    definition.fixedRotation = true;
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    world.CreateBody(&definition)->CreateFixture(&box, 1);
}

void BareFrame(benchmark::State& state) {
    b2World physics({0, -9.81f});
    physics.SetAllowSleeping(false);
    physics.SetContinuousPhysics(false);
    AddBox(physics, b2_staticBody, {0, -1}, {400, 2});
    for (int i = 0; i < kBodies; ++i) AddBox(physics, b2_dynamicBody, BodyStart(i), {1, 1});

    const Region star = Sprite("fx/star")->picture;
    DrawList list;
    std::uint64_t frame = 0;
    float unstepped = 0;
    for (auto _ : state) {
        for (unstepped += kFrame; unstepped >= kStep; unstepped -= kStep) physics.Step(kStep, 8, 3);
        list.Begin({540, 1170});
        const float progress = ++frame % 60 / 60.f;
        const auto add = [&](Vec2 at) {
            list.Add(star, Affine::From(at * 39.f + 270.f, 0, Vec2{0.39f}), Paint(kWhite));
        };
        for (int i = 0; i < kSprites; ++i) add(SpriteStart(i) + Eased(Ease::OutQuad, progress));
        for (int i = 0; i < kLabels * kDigits * 2; ++i) add(SpriteStart(i));  // A letter and its outline.
        benchmark::DoNotOptimize(list);
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(BareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brindlecove
