/*
 * Casting spawns the mist, tells it whether enemies suffer extra damage, and starts it with power
 * drawn from the Snake's damage. Once unlocked, the rest of the party gains attack for as long as
 * the mist lasts.
 */
#include "gameplay/skills/Mist.h"

#include "gameplay/attacks/UnitAttacks.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/weapons/PoisonDart.h"

namespace Brindlecove::Gameplay {

void Mist::UseSkill() {
    auto* mist = GameManager::Instance().Spawn<PoisonDart>("PoisonDart", Object().Position());
    // Without a mist there is no duration to lend the bonus for, so the cast ends here.
    if (!mist) return;
    // Set ahead of the start, so the flag is in place when the mist begins.
    mist->extra50PercentDamageToEnemy = traits.isExtra50PercentDamageToEnemy;
    mist->StartToxicMist(PowerFromDamage());

    if (!traits.isAlliesGetExtraDamage) return;
    std::vector<Ref<Players>> others = Party();
    std::erase(others, player);
    RaiseAttack(others, 10, mist->GetDurationSkill());
}

void Mist::SetVenomChance(float percent) { player->SetVenomChance(percent); }

void Mist::SetIsShot2PoisanDart(int count) { Object().Get<SnakeAttack>()->SetBulletCount(count); }

void Mist::Evolve(int indexAbility, float value) {
    switch (indexAbility) {
        case 0: SetVenomChance(value); break;
        case 1: SetAlliesGetExtraDamage(true); break;
        case 2: SetExtra50PercentDamageToEnemy(true); break;
        case 3: SetIsShot2PoisanDart(2); break;
        default: break;
    }
}

}  // namespace Brindlecove::Gameplay
