#include "gameplay/skills/FrostBreath.h"

#include "gameplay/attacks/UnitAttacks.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/weapons/FrostBall.h"

namespace Brindlecove::Gameplay {

void FrostBreath::UseSkill() {
    const float damage = traits.isDamage50PercentFromMMaxHP ? LevelPower() + GetMaxHP() / 2 : PowerFromHealth();
    if (auto* aura = GameManager::Instance().Spawn<FrostBall>("FrostBall", Object().Position()))
        aura->StartFrost(*player, damage, traits.damageReduction, traits.slowMove);
}

void FrostBreath::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: Object().Get<DragonAttack>()->SetChanceDoubleAttack(value / 100); break;
        case 1: traits.damageReduction = true; break;
        case 2: traits.slowMove = value; break;
        case 3: traits.isDamage50PercentFromMMaxHP = true; break;
        default: break;
    }
}

}  // namespace Brindlecove::Gameplay
