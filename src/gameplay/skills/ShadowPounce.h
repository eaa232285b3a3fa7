#pragma once

#include "gameplay/skills/BuddySkill.h"

namespace Brindlecove::Gameplay {

/// The Rat's skill. Its shadow leaps on its target, and a dagger strikes and poisons all who stand near. Each kill
/// makes the next pounce stronger, for as long as the Rat stays on the field.
class ShadowPounce : public BuddySkill {
public:
    /// The shadow, and the point on it where the smoke rises.
    Ref<SceneObject> cloneTransform, childCloneTransform;
    /// The shadow has been put on the target.
    Event<> OnLeap;

    void UseSkill() override;
    /// The clone leaps at the Rat's target, so without one there is nothing to leap at.
    bool TakeAim() override;
    void Evolve(int indexAbility, float value) override;

    /// Percent for each kill.
    void SetDamageKillIncrease(float percent);
    float DamageKillIncrease() const { return traits.damageKillIncrease; }
    void SetIsStunAfterSkill(bool value) { traits.isStunAfterSkill = value; }
    void SetIsHealAfterSkill(bool value) { traits.isHealAfterSkill = value; }
    void AddDuration(float seconds) { traits.extraDuration += seconds; }

    // Events of the skill's animation
    void SetCloneToTarget();
    void SpawnSmokeInClone();

    /// Counts a kill.
    void IncreaseDamage();
    /// The kills' bonus, in percent.
    float DamageIncrease() const;
    /// Shows that bonus on the Rat's button.
    void ApplyEffectValue();
    void HealAfterSkill();
    /// Of the poison, in seconds.
    float GetDuration() const;

    void OnDisabled() override;

private:
    struct Traits {
        float damageKillIncrease = 1, extraDuration = 0;
        bool isStunAfterSkill = false, isHealAfterSkill = false;
    } traits;

    int killCount = 0;
    Vec2 currentTarget{};
};

}  // namespace Brindlecove::Gameplay
