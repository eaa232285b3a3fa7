/*
 * Shows on the settings button whether the cloud is in conflict, and opens the popup, whose scene
 * is loaded when it is first needed. The popup found is remembered in `settings`, so later presses
 * open it directly.
 */
#include "ui/settings/SettingsButton.h"

#include "managers/SceneLoadManager.h"
#include "persistence/CloudSaveSystem.h"
#include "ui/settings/Settings.h"

namespace Brindlecove::UI {

using Persistence::CloudSaveSystem;

void SettingsButton::OnEnabled() {
    CloudSaveSystem::Instance().OnSyncStatusChanged.Listen(*this, &SettingsButton::RefreshBadge);
    // The status may have changed before the button began to listen.
    RefreshBadge();
}

void SettingsButton::RefreshBadge() {
    notification->SetActive(CloudSaveSystem::Instance().GetSyncStatus() == Persistence::SyncStatus::Conflict);
}

void SettingsButton::PressSettings() {
    if (settings) return settings->OpenSettings();
    // A second press during the load replaces the routine under way, so that two of them do not
    // run side by side.
    StopRoutines();
    Start(LoadAndOpen());
}

Routine SettingsButton::LoadAndOpen() {
    co_await Managers::SceneLoadManager::Instance().Loaded("UI-Settings");
    co_await NextFrame();
    settings = World::Get().Find<Settings>(Among::All);
    // A failed search leaves `settings` empty, so the next press tries the load again.
    if (settings)
        settings->OpenSettings();
    else
        Log::Error("Settings object not found after loading the scene.");
}

}  // namespace Brindlecove::UI
