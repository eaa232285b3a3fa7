#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

namespace Brindlecove::UI {

/// Asks a player who holds an ads token whether to spend it or to watch the video.
class UseAdsTokenConfirmationPopUp : public Component {
public:
    Ref<SceneObject> overlay;
    Ref<Label> adsTokenLeftText;
    bool isAlwaysUsingToken = false;

    void ToggleChangeAlwaysUseToken(bool toogleValue) { isAlwaysUsingToken = toogleValue; }
    void ConfirmUsingAds() { Answer(true); }
    void ConfirmUsingToken() { Answer(false); }

    void OnEnabled() override;

private:
    void Answer(bool useAds);
};

}  // namespace Brindlecove::UI
