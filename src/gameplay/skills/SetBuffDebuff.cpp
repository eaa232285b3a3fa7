/*
 * Makes a change to a unit or enemy at once, and for a timed one holds the means of reversing it
 * until the time is up. Take draws a carrier from the pool, the setters make the change, and
 * UndoAfter either releases the carrier or schedules the undo. A carrier has room for one undo, so
 * each timed change needs its own Take.
 */
#include "gameplay/skills/SetBuffDebuff.h"

#include "data/Config.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/skills/BuddySkill.h"
#include "gameplay/skills/NearlyEqual.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

SetBuffDebuff& SetBuffDebuff::Take() { return *Ref(GameManager::Instance().Spawn<SetBuffDebuff>("SetBuffDebuff", {})); }

void SetBuffDebuff::ApplyEvolution(Players& buddy, const Data::EvoChoice& choice) {
    const Data::BonusEvoSO& evolutions = Data::Config::Get().bonusEvo;
    if (const auto* boost = evolutions.FindBoost(choice))
        Take().SetBuff(buddy, boost->bonusType, boost->bonusValue, 0, true);
    else if (const auto* ability = evolutions.FindAbility(choice))
        Take().SetBuff(*buddy.Object().Get<BuddySkill>(), ability->values, choice.abilitiesIndex);
}

void SetBuffDebuff::SetBuff(Players& player, StatType statType, float value, float duration, bool isPercentage) {
    player.SetBuff(statType, value, isPercentage);
    UndoAfter(duration, player.Object(), [=, &player] { player.SetBuff(statType, -value, isPercentage); });
}

void SetBuffDebuff::SetBuff(Enemy& enemy, StatType statType, float value, float duration, bool isPercentage) {
    enemy.SetBuff(statType, value, isPercentage);
    // The stat is read after the debuff has gone on, so `debuffed` is the value that the enemy
    // should still have when the time is up.
    UndoAfter(duration, enemy.Object(), [=, &enemy, debuffed = enemy.GetStat(statType)] {
        if (NearlyEqual(enemy.GetStat(statType), debuffed)) enemy.SetBuff(statType, -value, isPercentage);
    });
}

void SetBuffDebuff::SetDamageReduction(Players& player, float value, float duration) {
    player.GetHitableObject().SetReduction(value);
    UndoAfter(duration, player.Object(), [&player] { player.GetHitableObject().SetReduction(0); });
}

void SetBuffDebuff::SetBuff(BuddySkill& skill, const std::vector<Data::AbilityValue>& value, int indexAbility) {
    // An evolution has no undo, so the carrier goes back at once.
    Object().SetActive(false);
    skill.Evolve(indexAbility, value.at(0).abilityValue);
}

void SetBuffDebuff::UndoAfter(float duration, const SceneObject& bearer, std::function<void()> change) {
    // Here `change` is dropped without being run, which is what makes a duration of 0 permanent.
    if (duration == 0) return Object().SetActive(false);
    // Leaving the field resets the bearer's stats, and an undo would then come out of its next life.
    undo = std::move(change);
    bearerLife = bearer.WhileActive();
    Tween::DelayedCall(*this, duration, [this] {
        if (bearerLife.IsAlive()) undo();
        Object().SetActive(false);
    });
}

}  // namespace Brindlecove::Gameplay
