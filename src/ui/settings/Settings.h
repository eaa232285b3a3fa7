#pragma once

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

class ConflictPanel;

/// The settings popup: volumes, vibration, the player's id and the state of the cloud copy. Its second page sets the
/// two sides of a conflict next to each other, and picking one restarts the game. A run waits while it is open.
class Settings : public Component {
public:
    Ref<SceneObject> popup, settingsPanel, conflictPanel;
    Ref<Label> version, uid, syncLabel, copiedText;
    Ref<Button> syncButton;
    Ref<ConflictPanel> panelCloud, panelLocal;
    Ref<Slider> volumeMusicSlider, volumeSoundSlider;
    Ref<Toggle> vibrationToggle;
    /// A slider's handle shows whether there is any sound at all.
    Ref<Image> handleMusic, handleSound;
    Sprite spriteOn, spriteOff;
    /// How long the note after a copy takes to appear, and how long it stays.
    float tweenDuration = 0.3f, visibleDelay = 0.5f;

    void OpenSettings();
    void CloseSettings();

    void MusicSliderChanged(float value);
    void SoundSliderChanged(float value);
    void ToggleVibration(bool on);
    void CopyToClipboard();
    /// Leaves the first and last three characters of an id that is longer than ten.
    static std::string Abbreviate(const std::string& input);

    void ShowConflictPanel();
    void HideConflictPanel();
    void PickSaveData(bool local);

    void OnCreated() override;
    void OnTeardown() override;

private:
    void RefreshSettings();
    void RefreshSyncButton();
    void ApplySettings() const;
    void ShowText(Label& note);
    void SetupConflictPanel();
    static void RestartGame();
    static void TimeStop();
    static void TimeResume();

    std::string pUid;
    /// What the controls show. Kept here, since they may be gone by the time that the popup is torn down.
    float volumeMusic = 1, volumeSound = 1;
    bool vibration = true;
    Vec2 basePosition{};
};

}  // namespace Brindlecove::UI
