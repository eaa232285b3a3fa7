#pragma once

#include <vector>

#include "data/CharacterConfig.h"
#include "engine/Engine.h"
#include "gameplay/skills/ISkill.h"

namespace Brindlecove::Gameplay {

class ButtonSkillBuddies;

/// What the eight buddies' skills share: a power that grows with the buddy, and four abilities that evolutions unlock.
/// Buddies are pooled, so a skill keeps all that evolutions change in one record and drops it on leaving the field.
class BuddySkill : public Component, public ISkill {
public:
    void SetPlayer(Players& unit) override;

    /// Unlocks one of the abilities 0 to 3, with its value as the configuration gives it.
    virtual void Evolve(int indexAbility, float value) = 0;

protected:
    float GetBaseDamage() const { return Character().baseDamageSkill; }
    int GetAtkLevel() const;
    float GetDamageSkillPerUpgrade() const { return Character().damageSkillPerUpgrade * GetAtkLevel(); }
    int GetLevelThisBuddy() const;
    float GetPercentageDamageSkill() const { return Character().percentageDamageSkill / 100; }
    float GetMaxHP() const;
    float GetDamage() const;

    /// The part of the power that levels bring, to which each skill adds a share of its buddy's health or damage.
    float LevelPower() const { return (GetBaseDamage() + GetDamageSkillPerUpgrade()) * GetLevelThisBuddy(); }
    float PowerFromHealth() const { return LevelPower() + GetPercentageDamageSkill() * GetMaxHP(); }
    float PowerFromDamage() const { return LevelPower() + GetPercentageDamageSkill() * GetDamage(); }

    const Data::CharacterDataSO& Character() const;

    /// The fielded buddies and then the hero, as far as they are alive.
    static std::vector<Ref<Players>> Party();
    /// Raises the attack of each of them for real seconds, each through a carrier of its own.
    static void RaiseAttack(const std::vector<Ref<Players>>& allies, float percent, float seconds);
    /// Missing while no button serves this very buddy.
    ButtonSkillBuddies* OwnButton();

    Ref<Players> player;

private:
    std::vector<Ref<ButtonSkillBuddies>> skillButtons;
};

}  // namespace Brindlecove::Gameplay
