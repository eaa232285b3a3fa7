#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "tutorial/TutorialContent.h"

namespace Brindlecove::UI {
class NavBarManager;
}

namespace Brindlecove::Tutorial {

class TutorialManager;

/// One lesson of the tutorial: steps that the player taps through in order. It listens for the moment of the game at
/// which it belongs, gives the player what it will ask them to spend, and takes itself up again after a quit.
class TutorialPhase : public Component {
public:
    TutorialPhaseType phaseType = TutorialPhaseType::Start;
    /// At least one.
    Steps tutorialContents;
    /// Only its `ActiveEvent` is used.
    TutorialContent finishPhaseContent;
    /// Leads a player who comes back after a quit to the place where this phase begins.
    Steps wayBack;
    Ref<SceneObject> descPos1, descPos2;

    void OnEnabled() override;
    void OnDisabled() override { StopRoutines(); }

    // The checks: each passes only while the player stands at its own phase and the moment is right. It then gives
    // what the lesson will ask the player to spend, and shows the lesson.

    void CheckFirstSkillTutorial();
    void CheckNewPig();
    void CheckNewRooster();
    void CheckUpgradeAtkHp();
    void CheckUpgradeMonkey();
    void CheckNewRabbit();
    void CheckUpgradeHero(MenuTab tab);
    void CheckAddingRabbit(MenuTab tab);
    void CheckGetGate();
    void CheckOpenGate(MenuTab tab);
    void CheckGuardianMode(MenuTab tab);
    void CheckGameplayGuardian();
    void CheckFinishGuardian();

    void ShowThisTutorial();
    void ShowTutorialNewGuardian() { ShowThisTutorial(); }
    void ShowAddRabbitTutorial() { ShowThisTutorial(); }

    // What a step can do: TutorialPhaseActions.cpp

    void Finish();

    void GoToHeroNavBar() { GoTo(MenuTab::Hero); }
    void GoToBattleNavBar() { GoTo(MenuTab::Battle); }
    void GoToBuddyNavBar() { GoTo(MenuTab::Buddy); }
    void GoToShopNavBar() { GoTo(MenuTab::Shop); }
    void GoToGuardianNavBar() { GoTo(MenuTab::Boss); }
    void InvokeNavbarOnTabSelected();
    void EnableHeroNavBar() { Unlock(MenuTab::Hero); }
    void EnableShopNavBar() { Unlock(MenuTab::Shop); }
    void EnableGuardianNavBar() { Unlock(MenuTab::Boss); }
    void DisableAllNavBar();
    /// Tabs open one by one, each with its lesson.
    void EnableAllNavBar() {}

    void PointerToDeckNavBar();
    void PointerToStartBattleButton();
    void SetPosPointerToShop() { PointAt(MenuTab::Shop); }
    void SetPosPointerToGuardian() { PointAt(MenuTab::Boss); }
    void SetButtonPos(const SceneObject* target);
    void SetButtonEnable(bool value);
    void SetEnablePanelTutorial(bool value);
    void FlipPointer(bool isFlip);
    void SetPointerDown();
    void SetPointerUp();

    void SetPosTopDesc1() { MoveBox(descPos1, 900); }
    void SetPosTopDesc2() { MoveBox(descPos2, 1000); }
    void SetPosBottomDesc1() { MoveBox(descPos1, -745); }
    void SetPosBottomDesc2() { MoveBox(descPos2, -745); }
    void SetPosButtonCustom(float posY) { MoveBox(descPos2, posY); }

    void StartBattle();
    void ResetData();
    void DisableAllAdsButton();
    void EnableAllAdsButton();
    void Buy1xButton();
    void TimeSlow();
    void TimeNormal();
    void AnalyticsStartTutorial();
    void AnalyticsFinishTutorial();

private:
    using Grants = std::initializer_list<std::pair<InventoryKey, int>>;

    Routine Init();
    void ListenForCue();
    /// This phase's own check, at whatever moment it is.
    void CheckNow();
    void Resume();
    void FollowOn();
    bool IsReached() const;
    bool IsAt(TutorialPhaseType phase) const;
    /// What every check does once it has passed.
    void Begin(Grants grants, const char* logName);

    void GoTo(MenuTab tab);
    void Unlock(MenuTab tab);
    void PointAt(MenuTab tab);
    static void MoveBox(const Ref<SceneObject>& box, float y);

    Ref<TutorialManager> tutorialManager;
    Ref<UI::NavBarManager> navBarManager;
};

}  // namespace Brindlecove::Tutorial
