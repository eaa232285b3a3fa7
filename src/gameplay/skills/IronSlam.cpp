#include "gameplay/skills/IronSlam.h"

#include "gameplay/skills/weapons/IronMaul.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void IronSlam::UseSkill() {
    IronMaul::Drop(*player, {.damage = Damage(),
                             .knockback = Knockback(),
                             .duration = duration,
                             .stunDuration = StunDuration(),
                             .skillVampChance = traits.skillVampChance,
                             .isTwice = traits.isTwice});
}

void IronSlam::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: traits.isTwice = true; break;
        case 1: traits.multStunDuration += StunDuration() + value; break;
        case 2: traits.multKnockback += value; break;
        case 3: traits.skillVampChance += value / 100; break;
        default: break;
    }
}

void IronSlam::OnDisabled() {
    traits = {};
    duration = kDefaultDuration;
}

}  // namespace Brindlecove::Gameplay
