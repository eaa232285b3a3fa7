#pragma once

#include <vector>

#include "data/StageConfig.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// One island of the map, with its name and the road that leads on from it.
class StageDisplay : public Component {
public:
    Ref<Image> stageImage;
    Ref<Label> stageNameText, difficultyText;
    Ref<SceneObject> checkMark;
    /// The ways in which the road may wind. One of them is shown.
    std::vector<Ref<SceneObject>> connectorLines;

    void SetupStageIcon(const Data::StageData& stageData, int stageIndex);
    void SetIconStatus(StageStatus status);

private:
    void ShowRandomLines();
    void ColorLines(bool completed);

    const Data::StageData* data = nullptr;
};

}  // namespace Brindlecove::UI
