#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// One tab of the footer. While it is the selected one it stands wider and taller than its neighbours.
class NavButton : public Component {
public:
    MenuTab tab = MenuTab::None;
    /// Shared out by the bar.
    float normalWidth = 0, activeWidth = 0;
    float normalHeight = 310, activeHeight = 350;
    float iconImageNormalSize = 250, iconImageActiveSize = 350;
    float iconImageNormalPosY = 125, iconImageActivePosY = 140;
    float tweenDuration = 0.25f;

    Ref<Button> buttonComponent;
    Ref<Image> buttonImg;
    Sprite normalSprite, activeSprite;
    Ref<SceneObject> buttonIconObject, buttonTextObject;
    /// Stands in for the icon while the tab is locked.
    Ref<SceneObject> lockObject;

    void SelectTab();
    void SetActive(bool isActive, bool fromButton);
    /// Unlocks or locks the tab. The component itself stays switched on.
    void SetEnabled(bool isEnabled);
};

}  // namespace Brindlecove::UI
