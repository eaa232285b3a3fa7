/*
 * Casting works out damage, knockback and durations from the present traits and drops a maul with
 * them, so an evolution counts from the next cast.
 */
#include "gameplay/skills/IronSlam.h"

#include "gameplay/skills/weapons/IronMaul.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

void IronSlam::UseSkill() {
    IronMaul::Drop(*player, {.damage = Damage(),
                             .knockback = Knockback(),
                             .duration = Duration(),
                             .stunDuration = StunDuration(),
                             .skillVampChance = traits.skillVampChance,
                             .isTwice = traits.isTwice});
}

void IronSlam::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: SetIsTwice(true); break;
        case 1: AddMulStunDuration(StunDuration() + value); break;
        // Knockback starts at 1 and sums up, so 0.5 learnt twice gives 2.
        case 2: AddMulKnockback(value); break;
        case 3: AddSkillVampChance(value / 100); break;
        default: break;
    }
}

void IronSlam::OnDisabled() {
    traits = {};
    // The duration stands outside traits, so clearing those does not reset it.
    duration = kDefaultDuration;
}

}  // namespace Brindlecove::Gameplay
