/*
 * Lists for each layer its name and the layers it meets, in the same order as the enum in the
 * header. A meeting may be written on one side only: Strike names Camp, while Camp names nothing.
 */
#include "gameplay/run/BattleLayers.h"

namespace Brindlecove::Gameplay {

Layers BattleLayers() {
    return Layers({
        {"Default", kHitableLayers | MaskOf(Layer::Ground)},
        {"Ground", kWalkerLayers | MaskOf(Layer::Player, Layer::EnemyNoCollide)},
        {"Player", kWalkerLayers},
        {"Enemy1", MaskOf(Layer::Enemy1)},
        {"Enemy2", MaskOf(Layer::Enemy2)},
        {"Enemy3", MaskOf(Layer::Enemy3)},
        {"Foot1", MaskOf(Layer::Foot1)},
        {"Foot2", MaskOf(Layer::Foot2)},
        {"Foot3", MaskOf(Layer::Foot3)},
        {"EnemyFly"},
        {"EnemyNoCollide"},
        {"Camp"},
        {"Strike", kEnemyLayers | MaskOf(Layer::Camp)},
        {"BulletDestroyer", MaskOf(Layer::Default)},
        {"PartyZone", MaskOf(Layer::Player)},
    });
}

}  // namespace Brindlecove::Gameplay
