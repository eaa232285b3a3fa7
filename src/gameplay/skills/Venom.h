#pragma once

#include <vector>

#include "engine/Engine.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// The Snake's venom, as one mist or one blast spreads it. It reaches every enemy on the field, and each only once.
class Venom {
public:
    /// By how many percent it lengthens the pause between an enemy's attacks.
    static float Strength();

    /// Slows the attacks of all whom it has not marked yet, and answers who they are.
    std::vector<Ref<HitableObject>> Spread(HitableObject::Side ownSide, float percent, float duration);
    void Forget() { buffedEnemies.clear(); }

private:
    /// By their present lives, since a pooled enemy comes back as somebody else.
    std::vector<Lifetime::Token> buffedEnemies;
};

}  // namespace Brindlecove::Gameplay
