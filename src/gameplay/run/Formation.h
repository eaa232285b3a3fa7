#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

/// The party's order of march, which travels with the hero. Before a run its slots are spread out above their cards;
/// during one they close ranks, so that a buddy hired on the way joins the line.
class Formation : public Component {
public:
    /// What shows the slots to the player before a run, one child to a slot.
    Ref<SceneObject> marks;

    void OnEnabled() override;
    void OnPhysicsStep() override { FollowHero(); }

private:
    void FollowHero();
    void SpreadOut();
    void CloseRanks();
};

}  // namespace Brindlecove::Gameplay
