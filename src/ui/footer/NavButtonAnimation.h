#pragma once

#include <functional>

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
    /// Joins the battle, if one is loaded, which keeps this footer and tells it of each start of a run. The battle
    /// stands above the lobby, so the footer's builder hands this over.
    std::function<void(NavButtonAnimation&)> joinBattle;

    void MoveDown();
    void MoveUp(float delay);
    /// Down for a run, up for the lobby.
    void CheckIsPlay(bool playing);
    void ShowMap();

    void OnEnabled() override;
    void OnFirstFrame() override { currentPosY = Object().LocalPosition().y; }

private:
    void ShowLobby(bool shown);

    float currentPosY = 0;
};

}  // namespace Brindlecove::UI
