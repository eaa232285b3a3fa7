/*
 * Raises the camera's shake amplitude for a span of game time and sets it to zero when the timer
 * runs out.
 */
#include "gameplay/run/CameraShake.h"

namespace Brindlecove::Gameplay {

void CameraShake::ShakeCamera(float intensity, float duration) {
    if (IsShaking() || duration <= 0) return;
    virtualCamera->shakeAmplitude = intensity;
    virtualCamera->shakeFrequency = 2;
    shakeTimer = duration;
}

void CameraShake::OnFrame() {
    if (!IsShaking()) return;
    shakeTimer -= Time().delta;
    if (!IsShaking()) virtualCamera->shakeAmplitude = 0;
}

}  // namespace Brindlecove::Gameplay
