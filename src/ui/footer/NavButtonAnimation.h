#pragma once

#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// Slides the footer out of view for a run or for the deck editor, and back for the lobby. The header's counters lead
/// to other tabs too, so they come and go with it.
class NavButtonAnimation : public Component {
public:
    Ref<FadeGroup> navBarCanvasGroup;
    Ref<SceneObject> brownFooterObj, headerCounters;
    Ref<Image> darkImageBackground;

    void MoveDown();
    void MoveUp(float delay);
    void CheckIsPlay();
    void ShowMap();

    void OnEnabled() override;
    void OnFirstFrame() override { currentPosY = Object().LocalPosition().y; }

private:
    void ShowLobby(bool shown);

    float currentPosY = 0;
};

}  // namespace Brindlecove::UI
