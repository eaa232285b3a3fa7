#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// The buddies march so close that the last one's weapon reaches the foe. To keep every face in sight they stand
/// slantwise across the path, the rear nearest to the viewer. Only the picture moves: all share the one ground.
class MarchingLane : public Component {
public:
    /// Between the enemies' middle lane and their front one.
    static constexpr int kMiddleOrder = 150;

    /// What the buddy's figure and shadow stand on.
    Ref<SceneObject> stand;

    void OnEnabled() override { SetRise(0); }
    void OnFrame() override;

private:
    void SetRise(float rise);
};

}  // namespace Brindlecove::Gameplay
