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

constexpr float kManagerTimeout = 10;
constexpr float kFirstSkillChi = 3;

/// The moment of the game at which a phase is checked.
enum class Cue { AtOnce, ChiFilled, Preparation, Tab, GuardianFight, GuardianDefeat };

bool CanCast() { return Situation::IsFighting() && GameManager::Instance().GetChiAmount() >= kFirstSkillChi; }
bool HasWonAStage() { return GameManager::Instance().currentStage > 0; }
/// The flag stays on the device, so a profile from the cloud may have won stages without it.
bool HasTakenACamp() { return GameManager::Instance().GetTutorial()->isDestroySpawnPointFirstTime || HasWonAStage(); }
bool HasBeatenAGuardian() {
    return !Situation::IsFighting() && Managers::GuardianManager::Instance().Data().beatenCount > 0;
}

struct Rule {
    Cue cue = Cue::AtOnce;
    MenuTab tab = MenuTab::None;
    bool (*isReady)() = nullptr;
    std::vector<std::pair<InventoryKey, int>> grants{};
    const char* logName = nullptr;
};

Rule RuleOf(TutorialPhaseType phase) {
    using enum TutorialPhaseType;
    using enum InventoryKey;
    switch (phase) {
        case FirstSkill: return {.cue = Cue::ChiFilled, .isReady = CanCast};
        case NewPig: return {.cue = Cue::Preparation, .grants = {{Coins, 100}}, .logName = "New Pig"};
        case NewRooster: return {.cue = Cue::Preparation, .grants = {{Coins, 250}}, .logName = "New Rooster"};
        case UpgradeAtkHp: return {.cue = Cue::Preparation, .grants = {{Coins, 1500}}, .logName = "Upgrade ATK/HP"};
        case UpgradeMonkey:
            return {.cue = Cue::Preparation,
                    .isReady = HasTakenACamp,
                    .grants = {{RodDesign, 10}},
                    .logName = "Upgrade Monkey"};
        case NewRabbit: return {.cue = Cue::Preparation, .isReady = HasWonAStage, .logName = "New Rabbit"};
        case UpgradeHero:
            return {.cue = Cue::Tab,
                    .tab = MenuTab::Buddy,
                    .grants = {{Scroll, 10}, {SealFortitude, 2}},
                    .logName = "Upgrade Hero"};
        case AddingRabbit: return {.logName = "Adding Rabbit"};
        case GetGate: return {.cue = Cue::Preparation, .logName = "Get Gate"};
        case OpenGate: return {.cue = Cue::Tab, .tab = MenuTab::Shop, .grants = {{Gems, 5}}, .logName = "Open Gate"};
        case StartGuardianMode: return {.cue = Cue::Tab, .tab = MenuTab::Boss, .logName = "New Guardian Mode"};
        case GameplayGuardianMode: return {.cue = Cue::GuardianFight, .logName = "Gameplay Guardian"};
        case FinishGuardianMode:
            return {.cue = Cue::GuardianDefeat, .isReady = HasBeatenAGuardian, .logName = "Finish Guardian"};
        case Start:
        case NewGuardianMode:
        case FinishTutorial: break;
    }
    return {};
}

}  // namespace

void TutorialPhase::OnEnabled() {
    tutorialManager = Object().GetAbove<TutorialManager>();
    navBarManager = World::Get().Find<UI::NavBarManager>(Among::All);
    Start(Init());
}

Routine TutorialPhase::Init() {
    co_await Until([] { return std::ranges::count(World::Get().SceneNames(), "1 Loading") == 0; });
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
    const auto checkOn = [this](auto& event) { event.Listen(*this, &TutorialPhase::Check); };
    switch (RuleOf(phaseType).cue) {
        case Cue::AtOnce: break;
        case Cue::ChiFilled: checkOn(UIManager::Instance().OnChiFilled); break;
        case Cue::Preparation: checkOn(GameManager::Instance().OnStartState); break;
        case Cue::Tab: checkOn(navBarManager->OnTabSelected); break;
        case Cue::GuardianFight: checkOn(GameManager::Instance().OnStartPlayBoss); break;
        case Cue::GuardianDefeat: checkOn(UIManager::Instance().OnFinishBoss); break;
    }
    tutorialManager->OnPhaseFinished.Listen(*this, &TutorialPhase::FollowOn);
}

/// The cue may have come and gone before the quit, and the battle's first preparation is over before anybody listens.
void TutorialPhase::Resume() {
    if (!IsReached()) return;
    if (RuleOf(phaseType).cue != Cue::GuardianFight) Check();
    if (!wayBack.empty()) tutorialManager->ShowWayBack(*this);
}

/// The phase before may have ended on the right tab, or outlasted the guardian.
void TutorialPhase::FollowOn() {
    const Cue cue = RuleOf(phaseType).cue;
    const bool mayHaveCome = cue == Cue::AtOnce || cue == Cue::Tab || cue == Cue::GuardianDefeat;
    if (mayHaveCome && !tutorialManager->IsTutorialActive()) Check();
}

bool TutorialPhase::IsReached() const { return tutorialManager->currentPhaseType == phaseType; }

void TutorialPhase::Check() {
    if (!IsReached()) return;
    const Rule rule = RuleOf(phaseType);
    if (rule.cue == Cue::Tab && navBarManager->currentMenuTab != rule.tab) return;
    if (rule.isReady && !rule.isReady()) return;

    for (const auto& [currency, amount] : rule.grants)
        Managers::CurrencyManager::Instance().AddCurrency(currency, amount);
    if (rule.logName) Log::Info("Checking {} Tutorial", rule.logName);
    ShowThisTutorial();
}

void TutorialPhase::ShowThisTutorial() {
    tutorialManager->ShowTutorial(*this);
    tutorialManager->SavePhaseType();
}

}  // namespace Brindlecove::Tutorial
