#include "scenes/Scenes.h"
#include "scenes/kit/Kit.h"
#include "tutorial/Spotlight.h"
#include "tutorial/TutorialManager.h"
#include "ui/common/Sway.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Tutorial::TutorialManager;

/// Four sheets of darkness that hang on the edges of a hole, each large enough to reach the edge of any screen.
Tutorial::Spotlight& Darkness(SceneObject& panel) {
    constexpr Color kDim{0, 0, 0, 0.66f};
    constexpr float kFar = 6000;
    SceneObject& hole = Group(panel, "Spotlight", Place::Sized({}));
    for (const float side : {0.f, 1.f}) {
        Plate(hole, "ui/white", {{0, side}, {1, side}, {0.5f, 1 - side}, {}, {2 * kFar, kFar}}, kDim);
        Plate(hole, "ui/white", {{side, 0}, {side, 1}, {1 - side, 0.5f}, {}, {kFar, 0}}, kDim);
    }
    auto& spotlight = hole.Add<Tutorial::Spotlight>();
    spotlight.rim = Plate(hole, "ui/spot", Place::Fill(), kDim).Object();
    Plate(*spotlight.rim, "ui/highlight");
    spotlight.Light(nullptr);
    return spotlight;
}

/// The Monkey King's speech bubble. It starts hidden.
Label& DescriptionBox(SceneObject& panel, std::string name, float y) {
    SceneObject& box = Plate(panel, "ui/bubble", Place::Center({0, y}, {1740, 440})).Object();
    box.name = std::move(name);
    box.SetActive(false);
    PopsIn(box);
    Picture(box, "icon/tab-hero", Place::Left({40, 10}, {360, 360}));
    return Wrapped(Ink(box, "", Place::Fill(430, 40, 70, 50), 88, kAlignLeft));
}

/// The hand's fingertip rests on the middle of the button, and mirroring turns it about that point.
void Pointer(TutorialManager& manager) {
    const Sprite hand = "icon/hand";
    constexpr float kScale = 1.15f;
    manager.pointer = Group(manager.buttonTutorial->Object(), "Pointer", {});
    const Vec2 middle = hand->picture.bounds.Center() * kScale + Vec2{40, -50};
    manager.pointerImage = Picture(*manager.pointer, hand, Place::Center(middle, hand.Size() * kScale));
    manager.pointerImage->Object().Add<UI::Sway>(Vec2{20, -30}, 0.8f);
    manager.pointerSprites = {hand};
}

}  // namespace

void BuildTutorial(SceneObject& root) {
    SceneObject& sheet = Sheet(root, "Tutorial", kTutorial);
    auto& manager = sheet.Add<TutorialManager>();

    // Unseen, it keeps every touch from the game, even in the light.
    SceneObject& panel = Shade(sheet, 0).Object();
    panel.SetActive(false);
    manager.tutorialPanel = panel;
    manager.spotlight = Darkness(panel);
    DescriptionBox(panel, "Tutorial.Description1", 900);
    DescriptionBox(panel, "Tutorial.Description2", 1000);

    manager.buttonTutorial = Pressable(panel, "Tutorial.Tap", {});
    manager.buttonTutorial->showsState = false;
    manager.buttonTutorial->OnClick.Subscribe(manager, &TutorialManager::ButtonTutorialClicked);
    manager.MakeButtonRectransformNormal();
    Pointer(manager);
}

}  // namespace Brindlecove::Scenes
