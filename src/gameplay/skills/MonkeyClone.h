#pragma once

#include "data/AudioAssets.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace Brindlecove::Gameplay {

class Players;

/// One of the three doubles that spring from the hero's gourd. It runs ahead and slashes the first enemy that it meets.
class MonkeyClone : public Component {
public:
    Ref<Collider> collider;
    float speed = 5;
    const Data::SfxClipSO* slashSFX = nullptr;

    /// Arms it with the power of the gourd that the hero wears.
    void SetPlayer(Players& pl);
    void Attack();

    void OnFrame() override;
    void OnTriggerEnter(SceneObject& other) override;

private:
    Ref<Players> player;
    float baseATK = 0;
};

}  // namespace Brindlecove::Gameplay
