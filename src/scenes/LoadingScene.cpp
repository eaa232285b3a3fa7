#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "scenes/Scenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/loading/ServiceScreens.h"
#include "ui/loading/LoadingManager.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;

/// Canvas units from the bottom of the screen to the path.
constexpr float kPathHeight = 1200;
/// The valley is shown larger than in battle.
constexpr float kZoom = 1.8f;

/// A strip of scenery across the screen, with its pivot on the path.
void Strip(SceneObject& sheet, Sprite sprite) {
    const Rect& bounds = sprite->picture.bounds;
    Tiles(sheet, sprite, Place::BottomBand(kPathHeight + bounds.min.y * kZoom, bounds.Size().y * kZoom)).artScale =
        kZoom;
}

/// Something that stands in the scenery, by art units from the middle of the path.
SceneObject& Prop(SceneObject& sheet, Sprite sprite, Vec2 at) {
    const Vec2 foot = Vec2{0, kPathHeight} + (at + sprite->picture.bounds.At({0.5f, 0})) * kZoom;
    return Plate(sheet, sprite, Place::Bottom(foot, sprite.Size() * kZoom)).Object();
}

void Valley(SceneObject& sheet) {
    Panel(sheet, "valley/sky-0", Place::Fill(0, 0, 0, kPathHeight));
    Prop(sheet, "valley/sun-0", {300, 900});
    for (const Vec2 at : {Vec2{-420, 880}, Vec2{260, 1480}, Vec2{620, 720}})
        Prop(sheet, "valley/cloud-0", at).Add<UI::MovementMonkey>().speed = at.y / 60;
    for (const Sprite strip : {"valley/far-0", "valley/mid-0", "valley/fog-0", "valley/near-0", "valley/ground-0"})
        Strip(sheet, strip);
    Prop(sheet, "valley/prop-large", {-360, 90});
    Prop(sheet, "valley/prop-medium", {380, 90});
    Prop(sheet, "valley/rock-big", {700, 90});
}

}  // namespace

void BuildLoading(SceneObject& root) {
    // After a restart the first ones are still there, and plugged into the services.
    if (!Managers::AnalyticsManager::HasInstance()) Loading::BuildAnalytics(root.AddChild("AnalyticsManager"));
    if (!Managers::AdManager::HasInstance()) Loading::BuildAdServices(root.AddChild("AdManager"));

    SceneObject& sheet = Sheet(root, "Loading", kLoading);
    auto& loading = sheet.Add<UI::LoadingManager>();
    // The lobby is built behind the screen while the bar fills, and none of it may be pressed yet.
    sheet.Add<Image>().blocksTouch = true;
    Valley(sheet);
    Picture(sheet, "title/logo", Place::Top({0, 480}, {1760, 900}));

    loading.monkeyRawImage = Group(Group(sheet, "Path", Place::BottomBand(kPathHeight - 40, 0)), "Monkey", {});
    loading.monkeyAnimator = Figure(*loading.monkeyRawImage, "monkey", Place::Bottom({}, {600, 620})).BodyAnimator();

    SceneObject& board = Wood(sheet, Place::BottomBand(0, 860)).Object();
    Tiles(board, "ui/grass-edge", Place::TopBand(-20, 120));
    loading.flavorText = Text(board, "", Place::Top({0, 220}, {1700, 130}), 88);
    loading.loadingBar = Bar(board, Place::Top({0, 410}, {1560, 140}), Palette::kGold);
    loading.loadingBar->fill = 0;
    loading.percentText = Text(board, "0%", Place::Top({0, 410}, {400, 140}), 88);
}

}  // namespace Brindlecove::Scenes
