/*
 * Fills one map tile from its stage data, then restyles it whenever a status is set; setup has to
 * come first, since the status picks its sprite from the stored data.
 */
#include "ui/map/StageDisplay.h"

namespace Brindlecove::UI {

void StageDisplay::SetupStageIcon(const Data::StageData& stageData, int stageIndex) {
    // Only the address is kept, so the stage data has to outlive this tile.
    data = &stageData;
    stageNameText->SetText(fmt::format("{}. {}", stageIndex + 1, stageData.stageName));
    difficultyText->SetText(fmt::format("Difficulty {:.1f}", stageData.stageDifficulty));
    checkMark->SetActive(false);
    ShowRandomLines();
}

void StageDisplay::SetIconStatus(StageStatus status) {
    const bool completed = status == StageStatus::Completed;
    stageImage->SetSprite(status == StageStatus::Upcoming ? data->stageIconUpcoming : data->stageIconOriginal);
    if (completed) checkMark->SetActive(true);
    ColorLines(completed);
}

void StageDisplay::ShowRandomLines() {
    if (connectorLines.empty()) return;
    const Ref<SceneObject> shown = Random::Pick(connectorLines);
    for (const auto& line : connectorLines) line->SetActive(line == shown);
}

// Tints the hidden lines too, so the colour doesn't depend on which was picked.
void StageDisplay::ColorLines(bool completed) {
    for (const auto& line : connectorLines)
        for (const auto& stone : line->GetAllBelow<Image>())
            stone->color = completed ? kWhite : Color{0.5f, 0.5f, 0.5f, 1};
}

}  // namespace Brindlecove::UI
