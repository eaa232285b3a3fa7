/*
 * Builds the road of islands once, then shows and hides it on request. Two stage numbers drive it:
 * the battle's, read through `GetCurrentStage`, and the map's own `currentStage`, which lags
 * behind after a win. Opening the map compares them: if the battle is ahead, the marker leaps and
 * the map catches up on landing; otherwise the marker is simply set in place.
 */
#include "ui/map/StageManager.h"

#include "data/Config.h"
#include "data/Lookup.h"
#include "ui/map/StageDisplay.h"

namespace Brindlecove::UI {
namespace {

constexpr float kBounceHeight = 30, kBounceSeconds = 1;
constexpr float kJumpHeight = 300, kJumpSeconds = 0.5f, kJumpDelay = 0.5f;

}  // namespace

void StageManager::OnFirstFrame() {
    startPos = playerAnimRect->LocalPosition();
    // This and `startPos` have to be set before the calls below: the icons take their status from
    // `currentStage`, and the bounce is measured from `startPos`.
    currentStage = GetCurrentStage();
    PopulateStages();
    PlayPlayerAnimRectBounce(kBounceHeight, kBounceSeconds);
    SetPlayerPointToCurrentStage();
}

void StageManager::PopulateStages() {
    const auto nextOnRoad = [&](const Template& recipe) -> SceneObject& {
        SceneObject& tile = parent->Instantiate(recipe);
        // The number of islands already built gives the height: with three stages they lie at 0,
        // 1000 and 2000, and the closing tile at 3000.
        tile.SetLocalPosition({0, stageIcons.size() * kStageSpacing});
        return tile;
    };
    for (const Data::StageData& stage : Data::Config::Get().stages) {
        const int index = static_cast<int>(stageIcons.size());
        StageDisplay* icon = nextOnRoad(index % 2 == 0 ? leftIconTemplate : rightIconTemplate).Get<StageDisplay>();
        icon->SetupStageIcon(stage, index);
        stageIcons.emplace_back(icon);
    }
    nextOnRoad(comingSoonTemplate);
    SetStatusIcon();
    HideMap();
}

void StageManager::ShowMap() {
    // Stops a fade-out still under way, whose end would switch the reopened map off.
    canvasGroup->KillTweens();
    canvasGroup->alpha = 1;
    canvasGroup->blocksTouch = true;
    SetStatusIcon();
    canvasMap->SetActive(true);
    ScrollToCurrentStage();
    if (currentStage < GetCurrentStage())
        PlayAnimationMoveNextLevel();
    else
        SetPlayerPointToCurrentStage();
}

void StageManager::HideMap() {
    canvasGroup->KillTweens();
    canvasGroup->blocksTouch = false;
    Tween::Fade(*canvasGroup, 0, 0.5f).OnComplete([this] { canvasMap->SetActive(false); });
}

void StageManager::SetStatusIcon() {
    for (int i = 0; i < std::ssize(stageIcons); ++i) {
        stageIcons[i]->SetIconStatus(i < currentStage    ? StageStatus::Completed
                                     : i == currentStage ? StageStatus::Ongoing
                                                         : StageStatus::Upcoming);
    }
}

// The road climbs from the bottom of the map.
void StageManager::ScrollToCurrentStage() {
    scrollRect->SetOffset(scrollRect->MaxOffset() - currentStage * kStageSpacing);
}

void StageManager::PlayPlayerAnimRectBounce(float amplitude, float duration) {
    playerAnimRect->KillTweens();
    Tween::MoveLocalY(*playerAnimRect, startPos.y + amplitude, duration / 2)
        .With(Ease::InOutSine)
        .Loops(Tween::kForever, Loop::Yoyo);
}

void StageManager::SetPlayerPointToCurrentStage() {
    // Past the last stage there is no island, and the marker stays where it is.
    if (!Data::HasIndex(stageIcons, currentStage)) return;
    playerPoint->KillTweens();
    playerPoint->SetParent(stageIcons[currentStage]->stageImage->Object());
    playerPoint->SetLocalPosition({});
}

void StageManager::PlayAnimationMoveNextLevel() {
    playerAnimRect->KillTweens();
    playerAnimRect->SetLocalPosition(startPos);
    if (!Data::HasIndex(stageIcons, GetCurrentStage())) return;

    playerPoint->SetParent(stageIcons[GetCurrentStage()]->stageImage->Object());
    playerPoint->KillTweens();
    // In the island's own space, so that scrolling the map carries the leap along.
    const auto leap = [this, from = playerPoint->LocalPosition()](float t) {
        // Slides to the island's origin while a parabola lifts it: at t = 0.5 half the offset is
        // left and the lift is 4 × 300 × 0.25 = 300; at t = 1 both are 0.
        playerPoint->SetLocalPosition(from * (1 - t) + Vec2{0, 4 * kJumpHeight * t * (1 - t)});
    };
    Tween::Value(*playerPoint, 0, 1, kJumpSeconds, leap).After(kJumpDelay).OnComplete([this] {
        currentStage = GetCurrentStage();
        PlayPlayerAnimRectBounce(kBounceHeight, kBounceSeconds);
        SetStatusIcon();
    });
}

}  // namespace Brindlecove::UI
