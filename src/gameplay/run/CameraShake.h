#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Brindlecove::Gameplay {

/// Rattles the view for a heavy blow. One shake runs at a time, and no other can cut it short.
class CameraShake : public Component {
public:
    Ref<Camera> virtualCamera;

    void ShakeCamera(float intensity, float duration);
    bool IsShaking() const { return shakeTimer > 0; }

    void OnFrame() override;

private:
    float shakeTimer = 0;
};

}  // namespace Brindlecove::Gameplay
