// When each phase begins, and what it gives.

#include "tutorial/TutorialPhase.h"

#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GuardianManager.h"
#include "tutorial/Situation.h"
#include "tutorial/TutorialManager.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::Tutorial {
namespace {

using Gameplay::GameManager;
using Gameplay::UIManager;

// In real seconds, as Init counts them.
constexpr float kManagerTimeout = 10;
constexpr float kFirstSkillChi = 3;

/// The moment of the game at which a phase is checked.
enum class Cue { AtOnce, ChiFilled, Preparation, Tab, GuardianFight, GuardianDefeat };

// Names the event that a phase waits for. ListenForCue subscribes by it, while Resume and FollowOn
// use it to decide whether to check without waiting for the event.
Cue CueOf(TutorialPhaseType phase) {
    using enum TutorialPhaseType;
    switch (phase) {
        case FirstSkill: return Cue::ChiFilled;
        case NewPig:
        case NewRooster:
        case UpgradeAtkHp:
        case UpgradeMonkey:
        case NewRabbit:
        case GetGate: return Cue::Preparation;
        // Rabbit's lesson follows the hero's, and a player back from a quit is led to the tab.
        case UpgradeHero:
        case AddingRabbit:
        case OpenGate:
        case StartGuardianMode: return Cue::Tab;
        case GameplayGuardianMode: return Cue::GuardianFight;
        case FinishGuardianMode: return Cue::GuardianDefeat;
        // These leave the switch and get AtOnce below, as would a phase type that has no case
        // here.
        case Start:
        case NewGuardianMode:
        case FinishTutorial: break;
    }
    return Cue::AtOnce;
}

// Resume can ask this without the Chi event, so both the fight and the amount are tested: 2 Chi is
// too little, 3 is enough.
bool CanCast() { return Situation::IsFighting() && GameManager::Instance().GetChiAmount() >= kFirstSkillChi; }
bool HasWonAStage() { return GameManager::Instance().currentStage > 0; }
/// The flag stays on the device, so a profile from the cloud may have won stages without it.
bool HasTakenACamp() { return GameManager::Instance().GetTutorial()->isDestroySpawnPointFirstTime || HasWonAStage(); }
// A win that is already counted says nothing of the present moment, so no fight may be going on
// either.
bool HasBeatenAGuardian() {
    return !Situation::IsFighting() && Managers::GuardianManager::Instance().Data().beatenCount > 0;
}

}  // namespace

void TutorialPhase::OnEnabled() {
    tutorialManager = Object().GetAbove<TutorialManager>();
    navBarManager = World::Get().Find<UI::NavBarManager>(Among::All);
    Start(Init());
}

// Waits out the loading scene, finds the manager, subscribes, then checks once by hand.
// ListenForCue and Resume use the manager without a null test, so both must stay below the search.
Routine TutorialPhase::Init() {
    co_await Until([] { return std::ranges::count(World::Get().SceneNames(), "1 Loading") == 0; });
    // Skipped if OnEnabled has found the manager. A find in here still waits for the next frame
    // before the loop ends.
    for (float waited = 0; !tutorialManager && waited < kManagerTimeout; waited += Time().realDelta) {
        tutorialManager = World::Get().Find<TutorialManager>();
        co_await NextFrame();
    }
    if (!tutorialManager) {
        Log::Error("TutorialManager not found after {} seconds!", kManagerTimeout);
        co_return;
    }
    ListenForCue();
    Resume();
}

void TutorialPhase::ListenForCue() {
    const auto checkOn = [this](auto& event) { event.Listen(*this, &TutorialPhase::CheckNow); };
    switch (CueOf(phaseType)) {
        case Cue::AtOnce: break;
        case Cue::ChiFilled: checkOn(UIManager::Instance().OnChiFilled); break;
        case Cue::Preparation: checkOn(GameManager::Instance().OnStartState); break;
        case Cue::Tab: checkOn(navBarManager->OnTabSelected); break;
        case Cue::GuardianFight: checkOn(GameManager::Instance().OnStartPlayBoss); break;
        case Cue::GuardianDefeat: checkOn(UIManager::Instance().OnFinishBoss); break;
    }
    // Each phase listens to this whatever its cue, because any phase's end may move the counter to
    // this one.
    tutorialManager->OnPhaseFinished.Listen(*this, &TutorialPhase::FollowOn);
}

// Cues also arrive when it is another phase's turn. Each branch therefore compares the counter
// with its own phase first, and out of turn nothing happens.
void TutorialPhase::CheckNow() {
    using enum TutorialPhaseType;
    // Read here and not taken from the event, so that Resume and FollowOn can check without one.
    const MenuTab tab = navBarManager->currentMenuTab;
    switch (phaseType) {
        case FirstSkill: return CheckFirstSkillTutorial();
        case NewPig: return CheckNewPig();
        case NewRooster: return CheckNewRooster();
        case UpgradeAtkHp: return CheckUpgradeAtkHp();
        case UpgradeMonkey: return CheckUpgradeMonkey();
        case NewRabbit: return CheckNewRabbit();
        case UpgradeHero: return CheckUpgradeHero(tab);
        case AddingRabbit: return CheckAddingRabbit(tab);
        case GetGate: return CheckGetGate();
        case OpenGate: return CheckOpenGate(tab);
        case StartGuardianMode: return CheckGuardianMode(tab);
        case GameplayGuardianMode: return CheckGameplayGuardian();
        case FinishGuardianMode: return CheckFinishGuardian();
        // Shown as soon as they are reached.
        case Start:
        case NewGuardianMode:
        case FinishTutorial:
            if (IsReached()) ShowThisTutorial();
    }
}

/// The cue may have come and gone before the quit, and the battle's first preparation is over before anybody listens.
void TutorialPhase::Resume() {
    if (!IsReached()) return;
    // The check for a guardian fight tests nothing but the counter, so here it would open the
    // lesson with no fight on. That phase waits for OnStartPlayBoss.
    if (CueOf(phaseType) != Cue::GuardianFight) CheckNow();
    // Ignored by the manager if the check above has just opened the lesson. It plays when the
    // lesson still has to wait, for instance because the player is on another tab.
    if (!wayBack.empty()) tutorialManager->ShowWayBack(*this);
}

/// The phase before may have ended on the right tab, or outlasted the guardian.
void TutorialPhase::FollowOn() {
    const Cue cue = CueOf(phaseType);
    // The other cues need a fresh event: when the counter reaches NewRooster, that lesson waits
    // for the next OnStartState.
    const bool mayHaveCome = cue == Cue::AtOnce || cue == Cue::Tab || cue == Cue::GuardianDefeat;
    // Another listener to the same event may have opened its lesson by now.
    if (mayHaveCome && !tutorialManager->IsTutorialActive()) CheckNow();
}

bool TutorialPhase::IsReached() const { return IsAt(phaseType); }

// Equal, not at least: once the counter has passed a phase, a returning cue does not play it
// again.
bool TutorialPhase::IsAt(TutorialPhaseType phase) const { return tutorialManager->currentPhaseType == phase; }

// The checks

void TutorialPhase::CheckFirstSkillTutorial() {
    if (IsAt(TutorialPhaseType::FirstSkill) && CanCast()) Begin({}, nullptr);
}

void TutorialPhase::CheckNewPig() {
    if (IsAt(TutorialPhaseType::NewPig)) Begin({{InventoryKey::Coins, 100}}, "New Pig");
}

void TutorialPhase::CheckNewRooster() {
    if (IsAt(TutorialPhaseType::NewRooster)) Begin({{InventoryKey::Coins, 250}}, "New Rooster");
}

void TutorialPhase::CheckUpgradeAtkHp() {
    if (IsAt(TutorialPhaseType::UpgradeAtkHp)) Begin({{InventoryKey::Coins, 1500}}, "Upgrade ATK/HP");
}

void TutorialPhase::CheckUpgradeMonkey() {
    // If neither the flag nor a won stage is there yet, nothing is granted, and the next
    // OnStartState checks again.
    if (IsAt(TutorialPhaseType::UpgradeMonkey) && HasTakenACamp())
        Begin({{InventoryKey::RodDesign, 10}}, "Upgrade Monkey");
}

void TutorialPhase::CheckNewRabbit() {
    if (IsAt(TutorialPhaseType::NewRabbit) && HasWonAStage()) Begin({}, "New Rabbit");
}

void TutorialPhase::CheckUpgradeHero(MenuTab tab) {
    // Any other tab ends here without a grant, and the next tab selected brings a new check.
    if (IsAt(TutorialPhaseType::UpgradeHero) && tab == MenuTab::Buddy)
        Begin({{InventoryKey::Scroll, 10}, {InventoryKey::SealFortitude, 2}}, "Upgrade Hero");
}

void TutorialPhase::CheckAddingRabbit(MenuTab tab) {
    if (IsAt(TutorialPhaseType::AddingRabbit) && tab == MenuTab::Buddy) Begin({}, "Adding Rabbit");
}

void TutorialPhase::CheckGetGate() {
    if (IsAt(TutorialPhaseType::GetGate)) Begin({}, "Get Gate");
}

void TutorialPhase::CheckOpenGate(MenuTab tab) {
    if (IsAt(TutorialPhaseType::OpenGate) && tab == MenuTab::Shop) Begin({{InventoryKey::Gems, 5}}, "Open Gate");
}

void TutorialPhase::CheckGuardianMode(MenuTab tab) {
    if (IsAt(TutorialPhaseType::StartGuardianMode) && tab == MenuTab::Boss) Begin({}, "New Guardian Mode");
}

void TutorialPhase::CheckGameplayGuardian() {
    if (IsAt(TutorialPhaseType::GameplayGuardianMode)) Begin({}, "Gameplay Guardian");
}

void TutorialPhase::CheckFinishGuardian() {
    // The event may be long past when Resume or FollowOn asks, so this goes by the recorded wins.
    if (IsAt(TutorialPhaseType::FinishGuardianMode) && HasBeatenAGuardian()) Begin({}, "Finish Guardian");
}

/// The grant comes first, so that it is given even when another lesson is playing and this one has to wait.
void TutorialPhase::Begin(Grants grants, const char* logName) {
    for (const auto& [currency, amount] : grants) Managers::CurrencyManager::Instance().AddCurrency(currency, amount);
    if (logName) Log::Info("Checking {} Tutorial", logName);
    ShowThisTutorial();
}

void TutorialPhase::ShowThisTutorial() {
    tutorialManager->ShowTutorial(*this);
    // Runs even if the manager has dropped the request. While a lesson waits for a tap the counter
    // still stands at its phase, so after a quit Resume can take it up again.
    tutorialManager->SavePhaseType();
}

}  // namespace Brindlecove::Tutorial
