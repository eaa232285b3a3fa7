#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// The Pig's maul. It hits the first enemy in its reach: a near one is stunned, and a far one is knocked back.
class IronMaul : public Component {
public:
    struct Slam {
        float damage = 0;
        /// Multiplies the time of the knockback.
        float knockback = 1;
        /// In real seconds.
        float duration = 0;
        float stunDuration = 1;
        /// Any amount at all makes the hit heal the Pig.
        float skillVampChance = 0;
        bool isTwice = false;
    };

    Side side = Side::Player;
    Ref<Collider> objCollider;
    /// With the seconds for which the maul will stay.
    Event<float> OnSlam;

    /// Brings a maul down where the Pig stands, and shakes the ground.
    static void Drop(Players& pig, const Slam& slam);
    void StartSlam(Players& pig, const Slam& given);

    void OnTriggerEnter(SceneObject& other) override;

private:
    Ref<Players> players;
    Slam slam;
};

}  // namespace Brindlecove::Gameplay
