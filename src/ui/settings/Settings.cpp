/*
 * Runs the settings popup and its conflict page. Saved values come in through RefreshSettings,
 * live in volumeMusic, volumeSound and vibration while the controls change them, and go back
 * through ApplySettings on closing and on teardown. The cloud's status decides whether the sync
 * button can be pressed. The conflict page gives its two panels the same pair of sides in opposite
 * order, and PickSaveData settles the matter with a restart.
 */
#include "ui/settings/Settings.h"

#include "gameplay/hud/UIManager.h"
#include "gameplay/run/GameManager.h"
#include "managers/AudioManager.h"
#include "managers/BuddyGameplayManager.h"
#include "managers/BuddyManager.h"
#include "managers/CurrencyManager.h"
#include "managers/GeneralManager.h"
#include "managers/HeroManager.h"
#include "managers/SceneLoadManager.h"
#include "persistence/CloudSaveSystem.h"
#include "platform/Services.h"
#include "ui/settings/ConflictPanel.h"

namespace Brindlecove::UI {

using namespace Managers;
using Persistence::CloudSaveSystem;
using Persistence::SyncStatus;

void Settings::OnCreated() {
    pUid = GeneralManager::Instance().Data().CloudPlayerId;
    version->SetText(fmt::format("Version {}", Platform::AppVersion()));
    uid->SetText("UID: " + Abbreviate(pUid));
    // Remembered before the note is first moved, since ShowText lifts it by 20 and has to start
    // from here each time.
    basePosition = copiedText->Object().LocalPosition();
    // Later changes of the status arrive this way; the present one is read through RefreshSettings
    // below.
    CloudSaveSystem::Instance().OnSyncStatusChanged.Subscribe(*this, &Settings::RefreshSyncButton);
    RefreshSettings();
}

// Covers an end that did not come through CloseSettings, as in the restart after PickSaveData.
void Settings::OnTeardown() {
    Log::Info("save before destroy settings");
    ApplySettings();
}

void Settings::OpenSettings() {
    popup->SetActive(true);
    // Returns to the first page, in case the popup was left on the second, and reloads the saved
    // values on the way, as HideConflictPanel ends in RefreshSettings.
    HideConflictPanel();
    AudioManager::Instance().PlaySFX(AudioKey::PopUpPositive);
    TimeStop();
}

void Settings::CloseSettings() {
    ApplySettings();
    popup->SetActive(false);
    TimeResume();
}

void Settings::RefreshSettings() {
    RefreshSyncButton();
    const Data::GeneralData& saved = GeneralManager::Instance().Data();
    // The handlers are called directly so that the audio and the handle sprites follow the saved
    // volumes. The sliders are then set without notifying, which would run the handlers a second
    // time.
    MusicSliderChanged(saved.volumeMusic);
    SoundSliderChanged(saved.volumeSound);
    vibration = saved.vibration;
    volumeMusicSlider->SetValueWithoutNotify(volumeMusic);
    volumeSoundSlider->SetValueWithoutNotify(volumeSound);
    vibrationToggle->SetOnWithoutNotify(vibration);
}

namespace {

const char* Words(SyncStatus status) {
    switch (status) {
        // Offline shares the return at the end with a value outside the enum. As there is no
        // default, a compiler can warn when a new status has no case.
        case SyncStatus::Offline: break;
        case SyncStatus::Synced: return "Synced";
        case SyncStatus::Conflict: return "Conflict";
        case SyncStatus::Refused: return "Refused";
        case SyncStatus::NotStored: return "Not stored";
        case SyncStatus::Untrusted: return "Untrusted";
    }
    return "Offline";
}

}  // namespace

void Settings::RefreshSyncButton() {
    const SyncStatus status = CloudSaveSystem::Instance().GetSyncStatus();
    syncButton->interactable = status == SyncStatus::Conflict;
    syncLabel->SetText(Words(status));
}

void Settings::ApplySettings() const { GeneralManager::Instance().ApplySettings(volumeMusic, volumeSound, vibration); }

void Settings::MusicSliderChanged(float value) {
    volumeMusic = value;
    // A volume of exactly 0 shows the off sprite; anything above it, say 0.01, shows the on
    // sprite.
    handleMusic->SetSprite(value > 0 ? spriteOn : spriteOff);
    AudioManager::Instance().SetMusicVolume(value);
}

void Settings::SoundSliderChanged(float value) {
    volumeSound = value;
    handleSound->SetSprite(value > 0 ? spriteOn : spriteOff);
    AudioManager::Instance().SetSoundVolume(value);
}

void Settings::ToggleVibration(bool on) {
    vibration = on;
    Gameplay::GameManager::Instance().isCheatActive = on;
}

std::string Settings::Abbreviate(const std::string& input) {
    // An id of ten characters stays whole, while abcdefghijk with eleven becomes abc...ijk.
    return input.size() <= 10 ? input : input.substr(0, 3) + "..." + input.substr(input.size() - 3);
}

void Settings::CopyToClipboard() {
    // The whole id is copied, not the shortened one on the label.
    Platform::Services::Get().device.CopyToClipboard(pUid);
    ShowText(*copiedText);
}

void Settings::ShowText(Label& note) {
    SceneObject& object = note.Object();
    // A second press may come while the note is still moving. Killing the old tweens keeps their
    // OnComplete from hiding the note now being shown, and the reset starts it from the same
    // height and not from halfway up.
    object.KillTweens();
    object.SetLocalPosition(basePosition);
    object.SetActive(true);
    note.SetAlpha(0);
    // With the defaults the note rises and fades in together for 0.3 seconds, stays for 0.5 and is
    // hidden after 0.8. Real time is needed because OpenSettings has stopped the game's time.
    Tween::Sequence(object)
        .Then(Tween::MoveLocalY(object, basePosition.y + 20, tweenDuration))
        .Join(Tween::Fade(note, 1, tweenDuration))
        .Wait(visibleDelay)
        .InRealTime()
        .OnComplete([&object] { object.SetActive(false); });
}

void Settings::ShowConflictPanel() {
    settingsPanel->SetActive(false);
    conflictPanel->SetActive(true);
    SetupConflictPanel();
}

void Settings::SetupConflictPanel() {
    const CloudSaveSystem& cloud = CloudSaveSystem::Instance();
    const Data::HeroData& hero = HeroManager::Instance().Data();
    const Data::BuddyData& buddies = BuddyManager::Instance().Data();
    // A difference is mutual, so both panels get the same two flags for their tab notices.
    const bool buddyConflict = cloud.CheckConflictWithLocal(buddies), heroConflict = cloud.CheckConflictWithLocal(hero);
    const ConflictSide local{&CurrencyManager::Instance().Data(), &BuddyGameplayManager::Instance().Data(), &hero,
                             &buddies};
    // A record that the cloud does not hold comes as null, and the panel reads it as zero
    // balances, a default run or an empty list.
    const ConflictSide inCloud{cloud.GetCloudData<Data::CurrencyData>(), cloud.GetCloudData<Data::BuddyGameplayData>(),
                               cloud.GetCloudData<Data::HeroData>(), cloud.GetCloudData<Data::BuddyData>()};
    panelLocal->ApplyData(local, inCloud, buddyConflict, heroConflict);
    panelCloud->ApplyData(inCloud, local, buddyConflict, heroConflict);
    // The cloud's panel has been filled above even if its copy is damaged; this then puts the note
    // in place of the details.
    panelCloud->ShowUnreadable(cloud.IsCloudDamaged());
}

void Settings::HideConflictPanel() {
    conflictPanel->SetActive(false);
    settingsPanel->SetActive(true);
    RefreshSettings();
}

void Settings::PickSaveData(bool local) {
    // The game stays paused until the restart: a run that went on could save over the side that was just picked.
    CloudSaveSystem::Instance().PickSaveData(local);
    settingsPanel->SetActive(false);
    conflictPanel->SetActive(false);
    // Takes over the values as they stand after the pick. OnTeardown writes these members back, so
    // old ones left here could overwrite what was picked.
    RefreshSettings();
    Tween::DelayedCall(*this, 0.1f, RestartGame);
}

void Settings::RestartGame() { SceneLoadManager::Instance().Restart(); }

void Settings::TimeStop() { Gameplay::UIManager::Instance().TimeStop(); }

void Settings::TimeResume() { Gameplay::UIManager::Instance().TimeResume(); }

}  // namespace Brindlecove::UI
