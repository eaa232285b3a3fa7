#pragma once

#include "data/EvolutionConfig.h"
#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

class BuddySkill;
class Enemy;
class Players;

/// Carries one change to a unit or an enemy. If the change is timed, it stays out of the pool until it has taken the
/// change back, so overlapping buffs know nothing of each other. Durations are real time, and 0 is for good.
///
///     SetBuffDebuff::Take().SetBuff(unit, StatType::BaseATK, 10, 5, true);
class SetBuffDebuff : public Component {
public:
    /// A fresh carrier from the battle's pool.
    static SetBuffDebuff& Take();
    /// Gives a buddy the stat boost or the ability that a choice names. Recording the choice is up to the caller.
    static void ApplyEvolution(Players& buddy, const Data::EvoChoice& choice);

    void SetBuff(Players& player, StatType statType, float value, float duration, bool isPercentage);
    /// A debuff whose stat something else has moved meanwhile stays on the enemy.
    void SetBuff(Enemy& enemy, StatType statType, float value, float duration, bool isPercentage);
    /// Replaces any reduction that the unit has, and leaves it with none.
    void SetDamageReduction(Players& player, float value, float duration);
    void SetBuff(BuddySkill& skill, const std::vector<Data::AbilityValue>& value, int indexAbility);

private:
    void UndoAfter(float duration, const SceneObject& bearer, std::function<void()> change);

    /// What takes the change back, and the bearer's life on the field that it belongs to. They are kept here, so that
    /// the delayed call holds no more than the carrier: a mist can hand out a hundred carriers in one frame.
    std::function<void()> undo;
    Lifetime::Token bearerLife;
};

}  // namespace Brindlecove::Gameplay
