/*
 * Slows every enemy that this venom has not yet reached in its present life, and hands the newly
 * marked ones to the caller, which lowers their reduction itself.
 */
#include "gameplay/skills/Venom.h"

#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/SetBuffDebuff.h"
#include "gameplay/units/FoeOf.h"
#include "managers/BuddyManager.h"
#include "managers/StatHandler.h"

namespace Brindlecove::Gameplay {

float Venom::Strength() {
    const int level = Managers::BuddyManager::Instance().GetBuddyLevel(BuddyId::Snake);
    return Managers::StatHandler::GetTotalBuddyStat(BuddyId::Snake, level, BonusStatType::VenomEffect);
}

std::vector<Ref<HitableObject>> Venom::Spread(Side ownSide, float percent, float duration) {
    // Lives that have ended are dropped first, which keeps the list from growing with every enemy
    // that has come and gone.
    std::erase_if(buffedEnemies, [](Lifetime::Token life) { return !life.IsAlive(); });

    GameManager& battle = GameManager::Instance();
    std::vector<Ref<HitableObject>> marked;
    for (const auto& enemy : battle.enemyList) {
        HitableObject* foe = enemy ? FoeOf(ownSide, enemy->Object()) : nullptr;
        // Calling again is harmless: if three enemies were marked before and a fourth has come
        // since, just the fourth is slowed and returned.
        if (!foe || std::ranges::count(buffedEnemies, foe->Object().WhileActive())) continue;
        buffedEnemies.push_back(foe->Object().WhileActive());
        SetBuffDebuff::Take().SetBuff(*enemy, StatType::AttackCooldown, percent, duration, true);
        battle.SpawnObject("VenomMark", foe->Center());
        marked.push_back(foe);
    }
    return marked;
}

}  // namespace Brindlecove::Gameplay
