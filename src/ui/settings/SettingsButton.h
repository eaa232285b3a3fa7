#pragma once

#include "engine/Engine.h"

namespace Brindlecove::UI {

class Settings;

/// The gear in the corner. It fetches the settings' scene on the first press, and wears a badge for as long as the
/// cloud copy is in conflict.
class SettingsButton : public Component {
public:
    Ref<SceneObject> notification;

    void PressSettings();

    void OnEnabled() override;

private:
    Routine LoadAndOpen();
    void RefreshBadge();

    Ref<Settings> settings;
};

}  // namespace Brindlecove::UI
