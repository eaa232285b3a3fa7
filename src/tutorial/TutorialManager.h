#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tutorial/TutorialContent.h"
#include "ui/common/TutorialProgress.h"

namespace Brindlecove::UI {
class NavBarManager;
}

namespace Brindlecove::Tutorial {

class Prompter;
class Spotlight;
class TutorialPhase;

/// The counter of a player who has finished every phase.
inline constexpr auto kPastTutorial = static_cast<TutorialPhaseType>(kEnumCount<TutorialPhaseType>);

/// Leads a new player through the game, one phase at a time. It remembers how far they have come, keeps the tabs that
/// they have not met locked, and lays its own button and a pointing hand over the control that they are to press.
class TutorialManager : public UI::TutorialProgress {
public:
    /// The saved counter, for those who ask before this scene is loaded. A profile that has won a stage is past the
    /// tutorial even if this device never saw it begin, and so is one that holds any progress on a device that has kept
    /// no counter at all: the preferences were lost, or the profile came from the cloud.
    static TutorialPhaseType SavedPhase();
    /// Whether the profile holds anything that a new player's lacks: a run, a stage, a guardian's wounds, or a balance
    /// other than the first one. The tutorial's first lesson would wipe the run of such a profile.
    static bool HoldsProgress();

    Ref<SceneObject> tutorialPanel, pointer;
    Ref<Button> buttonTutorial;
    Ref<Spotlight> spotlight;
    Ref<Prompter> prompter;
    Ref<Image> pointerImage;
    std::vector<Sprite> pointerSprites;

    /// The counter has moved on, and the last tap has had its effect.
    Event<> OnPhaseFinished;

    /// The battle sets itself up as soon as it finds this, and wipes its run if it reads a counter of 0.
    void OnCreated() override { currentPhaseType = SavedPhase(); }
    void OnFirstFrame() override;

    void LoadPhaseType();

    /// A request made while another phase plays is dropped.
    void ShowTutorial(TutorialPhase& phase);
    /// Plays the steps that lead to where a phase begins. They leave the counter as it is.
    void ShowWayBack(TutorialPhase& phase);
    void ButtonTutorialClicked();
    void NextStep() { Advance(nullptr); }
    /// Moves the counter on by one. With no phase playing it does nothing.
    void Finish();

    void SetPanelEnable(bool value) { tutorialPanel->SetActive(value); }
    void SetEnableButton(bool value) { buttonTutorial->Object().SetActive(value); }
    /// On a target with "Next" in its name, a tap anywhere counts.
    void SetButtonPos(const SceneObject* target);
    void MakeButtonRectransformBig() { buttonTutorial->Object().SetSize({10000, 10000}); }
    void MakeButtonRectransformNormal() { buttonTutorial->Object().SetSize({735, 535}); }

    void PlayAnimPointer();
    void StopAnimPointer() { pointerAnimation.Stop(); }
    void FlipPointer(bool isFlip) { pointer->SetScale({isFlip ? -1 : 1, 1}); }
    void SetPointerDown() { pointer->SetScale({1, -1}); }
    void SetPointerUp() { pointer->SetScale(1); }

private:
    void CheckNavbar();
    void Play(TutorialPhase& phase, const Steps& newSteps);
    void ExcuteContent();
    void Advance(Button* pressed);
    void Close();
    Routine AnimatePointer();

    Ref<UI::NavBarManager> navBarManager;
    /// Stays set after it has finished.
    Ref<TutorialPhase> currentTutorialPhase;
    /// Its lesson, or its way back.
    const Steps* steps = nullptr;
    std::size_t indexContentTutorial = 0;
    RoutineHandle pointerAnimation;
};

}  // namespace Brindlecove::Tutorial
