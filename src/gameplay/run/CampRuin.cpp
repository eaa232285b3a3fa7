/*
 * Plays the fall of a camp as one routine: a flash and a jolt, a tilt while the walls are
 * flattened, a fade, and a pause before the object is switched off.
 */
#include "gameplay/run/CampRuin.h"

#include "data/AudioAssets.h"
#include "gameplay/run/GameManager.h"
#include "managers/AudioManager.h"

namespace Brindlecove::Gameplay {

Routine CampRuin::CaveIn(Sprite picture) {
    Managers::AudioManager::Instance().PlaySFX(Data::Sfx("camp-fall"));
    GameManager::Instance().ShakeCamera(0.6f, 1.5f);

    SceneObject& body = walls->Object();
    walls->SetSprite(picture);
    walls->color = kWhite;
    walls->flashAmount = 1;
    body.SetScale(1);
    body.SetAngle(0);

    Tween::Field(*walls, walls->flashAmount, 0, 0.3f);
    // Not awaited, so it runs on beneath the next steps: its 0.9 seconds cover the stretch of 0.2
    // and the collapse of 0.7.
    Tween::Shake(body, 0.14f, 0.9f, 24, false);
    co_await Tween::Scale(body, {0.96f, 1.08f}, 0.2f);

    Tween::Field(*walls, walls->color, Rgb(0x6b5a55), 0.6f);
    Tween::Rotate(body, -5, 0.7f).With(Ease::InQuad);
    co_await Tween::Scale(body, {1.2f, 0.12f}, 0.7f).With(Ease::InQuad);
    co_await Tween::Fade(*walls, 0, 0.25f);
    // The dust has yet to settle.
    co_await Seconds(1);
    Object().SetActive(false);
}

}  // namespace Brindlecove::Gameplay
