/*
 * Runs the battle at a faster pace against a saved budget of real seconds. A grant adds to the
 * budget, resuming sets the clock and starts a countdown, and the countdown returns the clock to
 * normal when nothing is left. With an empty budget the toggle freezes the game and offers an ad
 * instead. No flag tells whether the speed-up is on: that is read from the clock's scale, so a
 * frozen game does not count as sped up.
 */
#include "core/Rounding.h"
#include "core/WhileAlive.h"
#include "gameplay/hud/UIManager.h"
#include "managers/AdManager.h"
#include "platform/Services.h"

namespace Brindlecove::Gameplay {
namespace {

/// Physics cannot take a step of no length.
constexpr float kSlowestScale = 0.0001f;

Platform::Preferences& Preferences() { return Platform::Services::Get().preferences; }

bool IsSpedUp() { return Core::Approximately(Time().scale, UIManager::kUiTimeScale); }

void SetPace(float scale) {
    Time().scale = scale;
    // The step grows with the scale, so the number of physics steps in a real second stays the
    // same. With a base of 0.02, scale 2 gives steps of 0.04, still 50 a second.
    Time().step = scale * UIManager::kBaseFixedDeltaTime;
}

}  // namespace

void UIManager::InitializeSpeedUp() {
    // Must be read before StopLocalSpeedUp, which writes the field back to the preferences.
    uiSpeedUpLeftSeconds = Preferences().GetInt(kUiSpeedUpLeftKey, uiDefaultSpeedUpSeconds);
    StopLocalSpeedUp();
}

/// The clock outlives the battle, and a restart must not find it frozen or racing.
void UIManager::OnTeardown() { SetPace(1); }

void UIManager::ToggleSpeedUp() {
    if (IsSpedUp()) return PauseLocalSpeedUp();
    if (uiSpeedUpLeftSeconds > 0) return ResumeLocalSpeedUp();
    panelSpeedUpOffering->SetActive(true);
    TimeStop();
    Log::Info("ToggleSpeedUp: no remaining SpeedUp time. Call StartLocalSpeedUp(seconds) to grant time explicitly.");
}

void UIManager::StartLocalSpeedUp(int seconds) {
    // Zero or less stands for the default grant, which is what the ad asks for. The sum saturates,
    // as one that wrapped round to a negative would be refused by ResumeLocalSpeedUp.
    uiSpeedUpLeftSeconds = Core::SaturatingAdd(GetLocalTimerLeft(), seconds > 0 ? seconds : uiDefaultSpeedUpSeconds);
    SaveLocalSpeedUp();
    ResumeLocalSpeedUp();
}

void UIManager::ResumeLocalSpeedUp() {
    if (uiSpeedUpLeftSeconds <= 0) return;
    ApplyLocalTimeScale(kUiTimeScale);
    StartLocalDecrementRoutine();
    StartSpeedUpTimerDisplay();
}

void UIManager::StartLocalDecrementRoutine() {
    // Two countdowns at once would charge each second twice.
    uiSpeedUpRoutine.Stop();
    uiSpeedUpRoutine = Start(LocalDecrementRoutine());
}

void UIManager::StopLocalSpeedUp() {
    uiSpeedUpRoutine.Stop();
    SaveLocalSpeedUp();
    ApplyLocalTimeScale(1);
    StopSpeedUpTimerDisplay();
}

bool UIManager::IsLocalSpeedUpActive() const { return uiSpeedUpLeftSeconds > 0 && IsSpedUp(); }

Routine UIManager::LocalDecrementRoutine() {
    // The budget pays for real time at double speed, however presses and freezes cut it up. A frozen game costs
    // nothing. Whole seconds come off; the rest waits for the next stretch.
    while (uiSpeedUpLeftSeconds > 0) {
        co_await NextFrame();
        if (!IsSpedUp()) continue;
        speedUpCarrySeconds += Time().realDelta;
        // A carry of 0.98 and a frame of 0.05 make 1.03: one second comes off and 0.03 stays.
        const int whole = static_cast<int>(speedUpCarrySeconds);
        if (whole == 0) continue;
        speedUpCarrySeconds -= static_cast<float>(whole);
        uiSpeedUpLeftSeconds = std::max(uiSpeedUpLeftSeconds - whole, 0);
        SaveLocalSpeedUp();
        UpdateSpeedUpTimerTextLocal();
    }
    StopLocalSpeedUp();
}

void UIManager::UpdateSpeedUpTimerTextLocal() {
    const int left = GetLocalTimerLeft();
    // 125 seconds read 02:05, and an empty budget shows no text.
    speedUpTimerText->SetText(left > 0 ? fmt::format("{:02}:{:02}", left / 60, left % 60) : "");
}

void UIManager::SaveLocalSpeedUp() const {
    Preferences().SetInt(kUiSpeedUpLeftKey, uiSpeedUpLeftSeconds);
    Preferences().Save();
}

void UIManager::ApplyLocalTimeScale(float scale) {
    // The button names the speed that a press selects.
    statusSpeedUpText->SetText(scale == 1 ? "2X" : "1X");
    SetPace(std::max(scale, kSlowestScale));
    // Comes after SetPace, since the glow is decided by the step that it sets. TimeStop leaves the
    // step alone, so a freeze does not change the glow.
    DisableGlowEffectButtonSpeedUp(*glowEffectSpeedUp);
}

void UIManager::DisableGlowEffectButtonSpeedUp(SceneObject& glowEffect) const {
    glowEffect.SetActive(Time().step != kBaseFixedDeltaTime);
}

void UIManager::WatchSpeedUpAd() {
    Managers::AdManager::Instance().ShowRewarded(Core::WhileAlive(*this, [this](bool isRewarded) {
        CloseSpeedUpOffering();
        if (isRewarded) StartLocalSpeedUp(0);
    }));
}

void UIManager::CloseSpeedUpOffering() {
    panelSpeedUpOffering->SetActive(false);
    TimeResume();
}

void UIManager::TimeStop() {
    // A second stop must not store 0 as the speed to return to, or TimeResume could not set the
    // game going again.
    if (Time().scale > 0) currentSpeed = std::exchange(Time().scale, 0);
}

void UIManager::TimeResume() {
    if (Time().scale == 0) Time().scale = currentSpeed;
}

}  // namespace Brindlecove::Gameplay
