#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace Brindlecove::UI {

class StageDisplay;

/// The map of the journey: every stage as an island along a winding road, and the Monkey on the one that he has
/// reached. When it opens after a win, he leaps to the next.
class StageManager : public Component {
public:
    /// How far apart the islands lie along the road.
    static constexpr float kStageSpacing = 1000;

    Template leftIconTemplate, rightIconTemplate, comingSoonTemplate;
    Ref<SceneObject> canvasMap, parent;
    /// The marker, and the picture that bounces inside it.
    Ref<SceneObject> playerPoint, playerAnimRect;
    Ref<FadeGroup> canvasGroup;
    Ref<ScrollView> scrollRect;
    /// The battle's stage index. The battle stands above the lobby, so the map's builder hands this over.
    std::function<int()> stageReached;

    void OnFirstFrame() override;

    void ShowMap();
    void HideMap();
    void SetStatusIcon();
    /// The battle's stage index, which the map's own follows once the marker has landed.
    int GetCurrentStage() const { return stageReached(); }

private:
    void PopulateStages();
    void ScrollToCurrentStage();
    void PlayPlayerAnimRectBounce(float amplitude, float duration);
    void SetPlayerPointToCurrentStage();
    void PlayAnimationMoveNextLevel();

    int currentStage = 0;
    std::vector<Ref<StageDisplay>> stageIcons;
    Vec2 startPos{};
};

}  // namespace Brindlecove::UI
