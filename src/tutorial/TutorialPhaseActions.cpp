// What the steps of a phase can do to the game and to the tutorial's own panel.

#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "managers/AnalyticsManager.h"
#include "managers/ShopManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPhase.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::Tutorial {

using Gameplay::UIManager;
using Managers::AnalyticsManager;

void TutorialPhase::Finish() { tutorialManager->Finish(); }

// Tabs

void TutorialPhase::GoTo(MenuTab tab) { navBarManager->SelectTab(tab, true); }
// Undoes, for a single tab, what DisableAllNavBar does.
void TutorialPhase::Unlock(MenuTab tab) { navBarManager->SetEnableSpecificTab(tab, true); }
void TutorialPhase::InvokeNavbarOnTabSelected() { navBarManager->InvokeOnTapSelectedManual(); }

// Battle is missing from the list, so its tab stays as it was and the player is left with a place
// to be. The others come back one at a time through Unlock.
void TutorialPhase::DisableAllNavBar() {
    for (const MenuTab tab : {MenuTab::Boss, MenuTab::Shop, MenuTab::Hero, MenuTab::Buddy})
        navBarManager->SetEnableSpecificTab(tab, false);
}

// The panel

void TutorialPhase::PointerToDeckNavBar() {
    // Enabled first, because DisableAllNavBar also turns this tab off and the pointer would then
    // lead to a button that does not respond.
    Unlock(MenuTab::Buddy);
    PointAt(MenuTab::Buddy);
}

// The target is the tab's own button, so the pointer follows the footer's layout and no position
// is kept here.
void TutorialPhase::PointAt(MenuTab tab) { SetButtonPos(navBarManager->GetRectButton(tab)); }
void TutorialPhase::PointerToStartBattleButton() { SetButtonPos(&UIManager::Instance().GetButtonStartRect()); }
void TutorialPhase::SetButtonPos(const SceneObject* target) { tutorialManager->SetButtonPos(target); }
void TutorialPhase::SetButtonEnable(bool value) { tutorialManager->SetEnableButton(value); }
void TutorialPhase::SetEnablePanelTutorial(bool value) { tutorialManager->SetPanelEnable(value); }
void TutorialPhase::FlipPointer(bool isFlip) { tutorialManager->FlipPointer(isFlip); }
void TutorialPhase::SetPointerDown() { tutorialManager->SetPointerDown(); }
void TutorialPhase::SetPointerUp() { tutorialManager->SetPointerUp(); }

// Only the height changes and x is kept: a box at x 40 goes to (40, 900) for the top and to (40,
// -745) for the bottom. A phase without this box is left alone.
void TutorialPhase::MoveBox(const Ref<SceneObject>& box, float y) {
    if (box) box->SetLocalPosition({box->LocalPosition().x, y});
}

// The game

void TutorialPhase::StartBattle() { UIManager::Instance().StartGame(); }
void TutorialPhase::ResetData() { Gameplay::GameManager::Instance().ResetBuddies(); }
void TutorialPhase::DisableAllAdsButton() { UIManager::Instance().DisableAllAdsButton(); }
void TutorialPhase::EnableAllAdsButton() { UIManager::Instance().EnableAllAdsButton(); }
void TutorialPhase::Buy1xButton() { Managers::ShopManager::Instance().Summon1x(); }

void TutorialPhase::TimeSlow() {
    // Or its button would still glow when time goes on at the normal pace.
    UIManager::Instance().PauseLocalSpeedUp();
    // Nearly still, but above zero: one second of game time takes 1000 real ones. GamePause tells
    // a pace from its own pause by that difference, so an ad shown meanwhile stores 0.001 and
    // brings it back afterwards.
    Time().scale = 0.001f;
}

// Sets the normal pace outright, not the one that held before TimeSlow.
void TutorialPhase::TimeNormal() { Time().scale = 1; }

// Start and end are logged under the same phaseType, which is what lets the two be matched.
void TutorialPhase::AnalyticsStartTutorial() { AnalyticsManager::Instance().LogStartTutorial(EnumName(phaseType)); }
void TutorialPhase::AnalyticsFinishTutorial() { AnalyticsManager::Instance().LogEndTutorial(EnumName(phaseType)); }

}  // namespace Brindlecove::Tutorial
