#pragma once

#include "gameplay/run/BattleLayers.h"
#include "gameplay/units/PlayerMovable.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

/// Keeps a unit in step with the party. All march at one pace, which the weight of the enemies at the front slows and a
/// stop zone halts, and each buddy makes for its place in the formation.
class ControlSpeedPlayer : public Component {
public:
    float scanRadius = 5;
    LayerMask enemyLayer = kEnemyLayers;
    /// The weight that would stop the party, were there no `minSpeed`.
    float maxWeightThreshold = 100;
    float minSpeed = 0.5f, baseMaxSpeed = 3;

    void OnCreated() override;
    void OnEnabled() override { lastPosition = Object().Position(); }
    void OnPhysicsStep() override;
    void OnDisabled() override { positionTween.Kill(); }

private:
    void KeepFormation();
    float PartySpeed() const;
    void ShowWalk();

    /// Shared, so that the party falls still together.
    static inline float zeroSpeedTime = 0;

    Ref<Players> player;
    Ref<PlayerMovable> moveableObject;
    Vec2 lastPosition{};
    Tween positionTween;
};

}  // namespace Brindlecove::Gameplay
