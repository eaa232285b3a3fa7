#pragma once

#include "data/BuddyGameplayData.h"
#include "data/CharacterConfig.h"
#include "gameplay/units/Fighter.h"

namespace Brindlecove::Data {
struct SfxClipSO;
}

namespace Brindlecove::Gameplay {

class IAttack;
class ISkill;

/// A fighter of the player's side: the Monkey King or one of his buddies. Its strength comes from its lasting level or
/// its equipment, and from what was bought for it in this run. It picks a target every frame; its animations then say
/// when a blow lands and when a skill goes off.
class Players : public Fighter {
public:
    static constexpr std::string_view kHeroName = "Monkey";

    /// The parts that change with a buddy's tier or with the hero's rod, crown and armour.
    Ref<SpriteRenderer> weaponSpriteRenderer, hatSpriteRenderer, armorSpriteRenderer;
    Ref<Animator> animator, weaponAnimator;
    /// The point in front of it at which enemies are held up.
    Ref<SceneObject> blockerPos;
    const Data::SfxClipSO* attackSfx = nullptr;
    const Data::SfxClipSO* skillSfx = nullptr;

    /// Its components, if it has them. They live as long as it does.
    IAttack* attack = nullptr;
    ISkill* skill = nullptr;

    /// What was bought for it in this run.
    int atkLevel = 0, hpLevel = 1;
    std::vector<Data::EvoChoice> currentEvos;
    /// Set while the hero stands in a stop zone.
    bool isStop = false;

    // Who it is

    bool IsHero() const { return Name() == kHeroName; }
    /// None, with a warning, for a name that is no buddy's.
    static BuddyId StringToBuddyId(std::string_view characterName);
    BuddyId GetBuddyId() const { return StringToBuddyId(Name()); }
    BuddyId GetBuddyIdPlayer() const { return GetBuddyId(); }
    const Data::CharacterDataSO& CharacterData() const;
    /// Its lasting level.
    int GetLevelThisBuddy() const;
    /// A buddy's stat with the milestones of its lasting level.
    float GetBonusStat(BonusStatType stat) const;
    /// Which of its five looks it has earned, from 1.
    int Tier() const;
    Sprite ShotSprite() const;
    /// What the hero's gear in that slot gives.
    static float WornStat(SlotType slot);

    // Stats

    /// Starts again from its character's stats, at full health.
    void SetStat();
    float GetTotalDamage() const override;
    float GetTotalHP() const;
    /// The pace of its weapon's animation: more is faster.
    float GetAttackCooldown() const;
    float GetLifeSteal() const { return characterStats.lifeSteal; }
    void SetLifeSteal(float value) { characterStats.lifeSteal = value; }
    void SetVenomEffect(float value) { characterStats.venomEffect = value; }
    float GetVenomChance() const { return venomChance; }
    void SetVenomChance(float percent) { venomChance = percent; }
    void SetMultDamage(float value) { multDamage = value; }
    void SetBuff(StatType statType, float value, bool isPercentage) override;

    // Levels and evolutions

    int GetAtkLevel() const { return atkLevel; }
    int GetHpLevel() const { return hpLevel; }
    void SetLevelAttack(int level) { atkLevel = level; }
    void SetLevelHp(int level) { hpLevel = level; }
    /// Also dresses it for its tier.
    void SetUpAtkLevel(int level);
    /// Also heals it to its new maximum.
    void SetUpHpLevel(int level);

    const std::vector<Data::EvoChoice>& CurrentEvos() const { return currentEvos; }
    void AddBonusEvo(const Data::EvoChoice& newEvo) { currentEvos.push_back(newEvo); }
    void LoadData(int levelAtk, int levelHp, const std::vector<Data::EvoChoice>& evoChoices);
    /// The formation slot tells two buddies of one kind apart.
    bool SavePlayer(bool guardianMode, std::optional<int> slot = std::nullopt) const;
    void RemoveBuddyGameplayData(bool guardian, std::optional<int> slot = std::nullopt) const;

    // Fighting

    /// Missing if it has no target.
    SceneObject* GetTarget() const { return target.Get(); }
    Animator& GetAnimPlayer() const { return *animator; }
    /// Begins the skill's animation.
    void UseSkill();
    /// While it casts, no direct hit can hurt it.
    bool IsSkillActive() const;
    float GetAnimationSkillDuration() const;
    /// These two are called by its animations.
    void Attack();
    void ActivateSkill();

    /// Zones may overlap, and he only walks on once he is out of them all.
    void EnterStopZone();
    void LeaveStopZone();

    void SetAllSpriteFadeOut(float duration) { FadeTo(0, duration); }
    void SetAllSpriteFadeIn(float duration) { FadeTo(1, duration); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    Tween GetHitEffect() override { return Flash(0.2f); }
    void DeadState() override;
    /// Its full health, or a boost taken while wounded would shrink it.
    float BuffedHealth() const override { return hitableObject->maxHealth; }

private:
    SceneObject* ChooseTarget() const;
    static void UpdatePart(SpriteRenderer& part, SlotType slot);
    void SetWeaponSpriteRenderer();
    void FadeTo(float alpha, float duration);

    /// Percent: how often its poison blasts also leave venom.
    float venomChance = 0;
    float projectileCount = 0;
    /// What boosts have made of its health.
    float multHealth = 1;
    int stopZones = 0;
    Tween fade;
};

}  // namespace Brindlecove::Gameplay
