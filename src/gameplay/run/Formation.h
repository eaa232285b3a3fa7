#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// The party's order of march, which travels with the hero. Before a run its slots are spread out above their cards;
/// during one they close ranks, so that a buddy hired on the way joins the line.
class Formation : public Component {
public:
    /// For each slot, its distance from the hero before a run.
    std::vector<float> spread;
    /// What shows the slots to the player before a run.
    Ref<SceneObject> marks;

    void OnEnabled() override;
    void OnPhysicsStep() override { FollowHero(); }

private:
    void FollowHero();
    void SpreadOut();
    void CloseRanks();
};

}  // namespace Brindlecove::Gameplay
