#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// The blizzard about the Dragon. It bites all who are inside once a second, and slows for good whoever walks in.
///
/// It follows the Dragon without being its child, so that a Dragon that dies cannot take it out of the pool's reach.
class FrostBall : public Component {
public:
    Side side = Side::Player;
    /// In bites, a second apart.
    float duration = 5;

    void StartFrost(Players& dragon, float damage, bool shields, float slowPercent);

    void OnLateFrame() override;
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;

private:
    Routine Bite(float damage);

    Ref<Players> player;
    Lifetime::Token playerLife;
    float slowMove = 0;
    bool isDamageReduction = false;
    std::vector<Ref<HitableObject>> hitablesInRange;
};

}  // namespace Brindlecove::Gameplay
