#pragma once

#include "data/CharacterStat.h"
#include "gameplay/skills/ImpactArea.h"
#include "gameplay/skills/Venom.h"

namespace Brindlecove::Gameplay {

class Players;

/// The blast where one of the Snake's darts hits. Once the Snake has evolved, it may envenom the whole field.
class PoisonExposion : public ImpactArea {
public:
    Event<> OnExplosion;

    void PoisonExplode(HitableObject::Side side, const Data::CharacterStat& stats, Players& players);
    static float GetAttackCooldownBuff() { return Venom::Strength(); }

private:
    Venom venom;
};

}  // namespace Brindlecove::Gameplay
