/*
 * Casting spawns a frost ball where the buddy stands and hands it the damage along with the slow
 * and reduction traits. The chance of a double attack is kept by the DragonAttack on the same
 * object instead of in traits.
 */
#include "gameplay/skills/FrostBreath.h"

#include "gameplay/attacks/UnitAttacks.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/weapons/FrostBall.h"

namespace Brindlecove::Gameplay {

void FrostBreath::UseSkill() {
    // The evolved form takes a flat half of the health in place of the configured percentage: 100
    // level power and 400 health give 300.
    const float damage = traits.isDamage50PercentFromMMaxHP ? LevelPower() + GetMaxHP() / 2 : PowerFromHealth();
    if (auto* aura = GameManager::Instance().Spawn<FrostBall>("FrostBall", Object().Position()))
        aura->StartFrost(*player, damage, traits.damageReduction, traits.slowMove);
}

void FrostBreath::SetChanceDoubleAttack(float chance) { Object().Get<DragonAttack>()->SetChanceDoubleAttack(chance); }

void FrostBreath::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: SetChanceDoubleAttack(value / 100); break;
        case 1: SetDamageReduction(true); break;
        case 2: SetSlowMove(value); break;
        case 3: SetIsDamage50PercentFromMMaxHP(true); break;
        default: break;
    }
}

}  // namespace Brindlecove::Gameplay
