#pragma once

#include "gameplay/enemies/Enemy.h"
#include "managers/GuardianManager.h"

namespace Brindlecove::Gameplay {

/// The boss at the end of the field. It stands its ground, and by the toss of a coin either looses a barrage or walks
/// up to strike. It still bears the wounds of the player's earlier attempts.
class Guardian : public Enemy {
public:
    enum class BossState { Idle, Attack0, Attack1 };

    /// Real seconds after its arrival in which it keeps to barrages.
    static constexpr float kMeleeDisableTime = 5;

    /// The longest that one barrage lasts.
    float shotTime = 10;
    /// Strikes in one sally.
    int meleeNum = 1;
    /// Holds the party up while the guardian lives. It stays behind when the guardian walks.
    Ref<SceneObject> blocker;
    const Data::SfxClipSO* skillSfx = nullptr;

    void SetBossStat(const Managers::BossStat& bossStat, int previousDamage);
    float GetTotalDamage() const override { return characterStats.baseATK; }
    BossState State() const { return state; }
    /// Takes a living guardian off the field, without a death.
    void DestroyMe();

    /// With one in range, it tosses for its next attack.
    void FindTarget();
    /// One frame of the barrage.
    void HandleAttack0();
    /// The sally: up to its target, a strike, and back.
    virtual Routine StartSecondAttack();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    void DeadState() override;
    // Its attacks pick their own clips.
    void AnimMove() override {}
    void AnimAttack() override {}

private:
    Routine WalkTo(float x);

    BossState state = BossState::Idle;
    Managers::BossStat stat;
    float shotTimer = 0;
    bool disableMelee = true;
};

}  // namespace Brindlecove::Gameplay
