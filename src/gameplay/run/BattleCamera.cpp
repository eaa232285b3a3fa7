/*
 * Derives zoom and height from the canvas size each frame, so that the ground line keeps its
 * distance from the bottom of the screen. The lead rests at half a card's pitch and is eased
 * forward when a run starts.
 */
#include "gameplay/run/BattleCamera.h"

#include "core/CanvasScalerAutoX.h"
#include "gameplay/run/BattleLayers.h"
#include "gameplay/run/GameManager.h"

namespace Brindlecove::Gameplay {

float BattleCamera::CardPitch() {
    const float rowWidth = Core::CanvasScalerAutoX::CanvasSize().x - 2 * kCardRowMargin;
    return rowWidth / Data::kFormationSlots / kCanvasUnitsPerWorldUnit;
}

void BattleCamera::OnEnabled() {
    GameManager& game = GameManager::Instance();
    game.OnStartState.Listen(*this, &BattleCamera::Rest);
    game.OnGameStart.Listen(*this, [this] { Tween::Field(*this, camera->lead, leadOnTheMarch, 1.2f); });
    OnFrame();
    Rest();
}

void BattleCamera::OnFrame() {
    const float height = Core::CanvasScalerAutoX::CanvasSize().y / kCanvasUnitsPerWorldUnit;
    const float belowGround = kGroundLine / kCanvasUnitsPerWorldUnit;
    camera->halfHeight = height / 2;
    Object().SetPosition({Object().Position().x, kGroundY - belowGround + height / 2});
    GameManager::Instance().spawnPosY = (belowGround - GameManager::kSpawnOffset.y) / height;
}

void BattleCamera::Rest() {
    // A lead still being eased from the last run would otherwise overwrite the one set here.
    KillTweens();
    camera->lead = CardPitch() / 2;
    camera->Snap();
}

}  // namespace Brindlecove::Gameplay
