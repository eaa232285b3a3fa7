#include "tutorial/TutorialManager.h"

#include "data/Config.h"
#include "managers/AnalyticsManager.h"
#include "managers/AudioManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GuardianManager.h"
#include "platform/Services.h"
#include "tutorial/Prompter.h"
#include "tutorial/Spotlight.h"
#include "tutorial/TutorialPhase.h"
#include "ui/footer/NavBarManager.h"

namespace Brindlecove::Tutorial {
namespace {

/// The counter from which each tab is open at the start. The Battle tab is never locked.
constexpr std::pair<MenuTab, TutorialPhaseType> kTabOpensAt[] = {
    {MenuTab::Shop, TutorialPhaseType::OpenGate},
    {MenuTab::Hero, TutorialPhaseType::UpgradeMonkey},
    {MenuTab::Buddy, TutorialPhaseType::UpgradeHero},
    {MenuTab::Boss, TutorialPhaseType::NewGuardianMode},
};

constexpr auto Omit = Data::ISaveable::IdField::Omit;

Platform::Preferences& Preferences() { return Platform::Services::Get().preferences; }

Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

TutorialPhaseType TutorialManager::SavedPhase() {
    if (const int counter = Preferences().GetInt(kPhaseTypeKey); counter > 0)
        return static_cast<TutorialPhaseType>(counter);
    // A device that has never kept a counter goes by what the profile holds; one at the first lesson, by the stage.
    const bool past = Preferences().HasKey(kPhaseTypeKey)
                          ? Managers::BuddyGameplayManager::Instance().Data().CurrentStage > 0
                          : HoldsProgress();
    return past ? kPastTutorial : TutorialPhaseType::Start;
}

bool TutorialManager::HoldsProgress() {
    const Data::Config& config = Data::Config::Get();
    const Data::BuddyGameplayData& run = Managers::BuddyGameplayManager::Instance().Data();
    if (run.ToJson(Omit) != config.defaultBuddyGameplay.CreateDefault(run.Id()).ToJson(Omit)) return true;
    const Data::GuardianPlayerData& guardian = Managers::GuardianManager::Instance().Data();
    if (guardian.beatenCount > 0 || guardian.damageProgress > 0) return true;
    // The day's free key comes without playing.
    const Managers::CurrencyManager& purse = Managers::CurrencyManager::Instance();
    return std::ranges::any_of(kEnumValues<InventoryKey>, [&](InventoryKey key) {
        return key != InventoryKey::BossKey && purse.GetBalance(key) != config.defaultCurrency.GetDefaultQuantity(key);
    });
}

void TutorialManager::OnFirstFrame() {
    LoadPhaseType();
    SetPanelEnable(false);
}

void TutorialManager::LoadPhaseType() {
    currentPhaseType = SavedPhase();
    isDestroySpawnPointFirstTime = Preferences().GetInt(kIsDestroySpawnPointKey, isDestroySpawnPointFirstTime) == 1;
    CheckNavbar();
}

void TutorialManager::CheckNavbar() {
    if (!navBarManager) navBarManager = World::Get().Find<UI::NavBarManager>(Among::All);
    for (const auto& [tab, opensAt] : kTabOpensAt)
        navBarManager->SetEnableSpecificTab(tab, currentPhaseType >= opensAt);
}

void TutorialManager::ShowTutorial(TutorialPhase& phase) {
    if (isTutorialActive) return;
    Managers::AnalyticsManager::Instance().LogStartTutorial(EnumName(phase.phaseType));
    Play(phase, phase.tutorialContents);
}

void TutorialManager::ShowWayBack(TutorialPhase& phase) {
    if (!isTutorialActive) Play(phase, phase.wayBack);
}

void TutorialManager::Play(TutorialPhase& phase, const Steps& newSteps) {
    isTutorialActive = true;
    PlayAnimPointer();
    currentTutorialPhase = phase;
    steps = &newSteps;
    indexContentTutorial = 0;
    ExcuteContent();
}

void TutorialManager::ExcuteContent() {
    const TutorialContent& step = steps->at(indexContentTutorial);
    if (step.condition && !step.condition()) return NextStep();
    prompter->Begin(step);
    if (step.ActiveEvent) step.ActiveEvent();
    if (step.DelayEvent)
        Start(CallLater(step.delayCallEvent, step.DelayEvent));
    else if (step.text.empty())
        NextStep();
}

void TutorialManager::ButtonTutorialClicked() {
    if (!isTutorialActive) return;
    Managers::AudioManager::Instance().PlaySFX(AudioKey::ButtonClick);
    Advance(prompter->ControlToPress());
}

void TutorialManager::Advance(Button* pressed) {
    // A stray call after the last step would finish the phase again, and skip the next.
    if (!isTutorialActive) return;
    if (++indexContentTutorial < steps->size()) {
        if (pressed) pressed->Click();
        return ExcuteContent();
    }

    // The last press comes after the end, because it is often the cue of the next phase.
    const bool isLesson = steps == &currentTutorialPhase->tutorialContents;
    isLesson ? Finish() : Close();
    if (pressed) pressed->Click();
    if (isLesson) OnPhaseFinished();
}

void TutorialManager::Finish() {
    // A late call from a step, with the phase already over, would skip the next one.
    if (!isTutorialActive) return;
    Managers::AnalyticsManager::Instance().LogEndTutorial(EnumName(currentPhaseType));
    if (const auto& closing = currentTutorialPhase->finishPhaseContent.ActiveEvent) closing();
    currentPhaseType = static_cast<TutorialPhaseType>(EnumIndex(currentPhaseType) + 1);
    Close();
    SavePhaseType();
}

void TutorialManager::Close() {
    StopAnimPointer();
    prompter->End();
    SetPanelEnable(false);
    isTutorialActive = false;
}

void TutorialManager::SetButtonPos(const SceneObject* target) {
    if (!target) return;
    buttonTutorial->Object().SetPosition(target->WorldRect().Center());
    const bool anywhere = target->name.find("Next") != std::string::npos;
    spotlight->Light(anywhere ? nullptr : target);
    if (anywhere) return MakeButtonRectransformBig();

    // All that is lit must take the tap, also on a control that is wider than the button.
    MakeButtonRectransformNormal();
    SceneObject& button = buttonTutorial->Object();
    button.SetSize(glm::max(button.Size(), target->Size()));
}

void TutorialManager::PlayAnimPointer() {
    StopAnimPointer();
    pointerAnimation = Start(AnimatePointer());
}

Routine TutorialManager::AnimatePointer() {
    for (std::size_t pointerFrame = 0; !pointerSprites.empty(); ++pointerFrame) {
        pointerImage->SetSprite(pointerSprites[pointerFrame % pointerSprites.size()]);
        co_await RealSeconds(1.f / 60);
    }
}

}  // namespace Brindlecove::Tutorial
