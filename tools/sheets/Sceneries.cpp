/*
 * Composes one stage's landscape in a world of its own, stands figures and a camp on its ground,
 * lets it run for sixty frames and saves what the camera sees.
 */
#include "Sceneries.h"

#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/ui/Stage.h"
#include "gameplay/run/BattleLayers.h"
#include "scenes/gameplay/Scenery.h"

namespace Brindlecove::Sheets {
namespace {

using namespace Gameplay;

constexpr float kViewHeight = 18, kViewBelowPath = 2.4f, kViewMiddle = 10;

SceneObject& Stand(SceneObject& root, float x, float lift = 0) {
    SceneObject& place = root.AddChild("Place");
    place.SetLocalPosition({x, kGroundY + lift});
    return place;
}

void AddFigure(SceneObject& root, const std::string& rig, float x) {
    AddRig(Stand(root, x), rig).Group().sortingLayer = Sorting::Figures;
}

}  // namespace

void DrawScenery(Display& display, const Data::StageData& stage, const std::filesystem::path& file) {
    World world;
    world.screen.size = display.ScreenSize();
    SceneObject& root = world.Persistent().AddChild("Field");
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    camera.halfHeight = kViewHeight / 2;
    // Puts the view's lower edge kViewBelowPath under the ground: with 18 units of height, 2.4 lie
    // below it and 15.6 above.
    camera.Object().SetPosition({kViewMiddle, kGroundY - kViewBelowPath + camera.halfHeight});
    Scenes::AddScenery(root).Dress(stage);

    AddFigure(root, "monkey", 4.8f);
    // The first and the last of the stage's list, which must not be empty. With a single entry the
    // same figure stands twice.
    AddFigure(root, stage.characterDataSO.front().rig, 7.4f);
    AddFigure(root, stage.characterDataSO.back().rig, 9.8f);
    // The four stages of a scenery show its three camps between them.
    const Sprite camp = stage.campModels.at(stage.palette % stage.campModels.size());
    Stand(root, 13.6f, 0.35f).Add<SpriteRenderer>(camp).sortingLayer = Sorting::Camps;

    // A second, for the hills to take their places and the weather to set in.
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(1 / 60.f);
    display.Draw(world.Use<Stage>().Draw());
    display.SavePng(file);
    fmt::print("{}\n", file.string());
}

}  // namespace Brindlecove::Sheets
