/*
 * Builds the tutorial's sheet over the game: an unseen panel that takes touches, with darkness,
 * two speech bubbles, a tap button and a pointing hand on it. The manager and the prompter sit on
 * the sheet, hold each other, and share these objects. The order of the steps matters, since later
 * ones read what earlier ones stored: the prompter takes its darkness from the manager's
 * spotlight, the hand hangs on the tap button, and the phases copy both bubbles.
 */
#include "scenes/Scenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/Script.h"
#include "tutorial/Prompter.h"
#include "tutorial/Spotlight.h"
#include "tutorial/TutorialManager.h"
#include "ui/common/Sway.h"

namespace Brindlecove::Scenes {
namespace {

using namespace Kit;
using Tutorial::TutorialManager;

/// Four sheets of darkness that hang on the edges of a hole, each large enough to reach the edge of any screen.
Tutorial::Spotlight& Darkness(SceneObject& panel) {
    // With side 0 the sheets hang below and to the left of the hole, with side 1 above and to the
    // right. The upper and lower ones reach 6000 past the hole at both ends, while those beside it
    // are just as high as the hole, so no two overlap and darken a strip twice.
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

/// The Monkey King himself, under a large bubble.
void Narrator(SceneObject& panel, Tutorial::Prompter& prompter) {
    SceneObject& box = Group(panel, "Tutorial.Description1", Place::Center({0, 500}, {1700, 620}));
    box.SetActive(false);
    PopsIn(box);
    Sunburst(box, Place::Center({-330, -900}, {1500, 1500}), WithAlpha(Palette::kGold, 0.55f));
    Figure(box, "monkey", Place::Center({-330, -900}, {900, 960}));
    Plate(box, "ui/bubble");
    // The tail hangs under the bubble with 24 units tucked behind its edge: a tail 100 high is
    // placed at -76.
    const Sprite tail = "ui/bubble-tail";
    Picture(box, tail, Place::Bottom({-60, 24 - tail.Size().y}, tail.Size()));
    prompter.narrator = box;
    prompter.narratorText = Wrapped(Ink(box, "", Place::Fill(90, 50, 90, 60), 104));
    prompter.next = Group(box, "Next", Place::Center({500, -900}, {}));
    Text(*prompter.next, "Tap to go on", Place::Center({20, 130}, {640, 120}), 84);
}

/// A small bubble with his portrait.
void Hint(SceneObject& panel, Tutorial::Prompter& prompter) {
    SceneObject& box = Plate(panel, "ui/bubble", Place::Sized({1740, 440})).Object();
    box.name = "Tutorial.Description2";
    box.SetActive(false);
    PopsIn(box);
    Picture(box, "icon/tab-hero", Place::Left({40, 10}, {360, 360}));
    prompter.hint = box;
    prompter.hintText = Wrapped(Ink(box, "", Place::Fill(430, 40, 70, 50), 88, kAlignLeft));
}

/// The hand's fingertip rests on the middle of the button, and mirroring turns it about that point.
void Pointer(TutorialManager& manager) {
    const Sprite hand = "icon/hand";
    constexpr float kScale = 1.15f;
    // The tap button must exist by now. The group is the point that mirroring turns about, so the
    // hand's offset and its sway belong to the picture inside it.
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

    auto& prompter = sheet.Add<Tutorial::Prompter>();
    manager.prompter = prompter;
    prompter.manager = manager;
    prompter.popupOrder = kPopup;
    prompter.panel = panel.Add<FadeGroup>();
    // The darkness has a fade of its own inside the panel's, so it can clear while the bubbles
    // stay on view.
    prompter.darkness = manager.spotlight->Object().Add<FadeGroup>();
    prompter.darkness->alpha = 0;
    Narrator(panel, prompter);
    Hint(panel, prompter);

    manager.buttonTutorial = Pressable(panel, "Tutorial.Tap", {});
    manager.buttonTutorial->showsState = false;
    manager.buttonTutorial->OnClick.Subscribe(manager, &TutorialManager::ButtonTutorialClicked);
    // The button was made with an empty place and gets its shape here, from the manager that
    // already holds it.
    manager.MakeButtonRectransformNormal();
    Pointer(manager);

    // The phases are children of the sheet and not of the panel, so hiding the panel leaves them
    // active.
    for (const TutorialPhaseType type : kEnumValues<TutorialPhaseType>) {
        auto& phase = sheet.AddChild(EnumName(type)).Add<Tutorial::TutorialPhase>();
        phase.phaseType = type;
        phase.descPos1 = prompter.narrator;
        phase.descPos2 = prompter.hint;
        WriteScript(phase, manager);
    }
}

}  // namespace Brindlecove::Scenes
