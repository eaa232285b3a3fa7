#pragma once

#include "engine/physics/Layers.h"
#include "gameplay/units/Fighter.h"
#include "gameplay/units/MoveableObject.h"

namespace Brindlecove::Data {
struct SfxClipSO;
}

namespace Brindlecove::Gameplay {

class IAttackEnemy;

/// One of the creatures that pour out of a camp. It comes down one of three lanes and strikes at the nearest of the
/// hero's side. Skills can knock it back, stun it or toss it in the air; when it dies it leaves its coins.
class Enemy : public Fighter {
public:
    Enemy() { side = Side::Enemy; }

    /// How much it slows the party's advance.
    float weight = 1;
    /// If not empty, the one physics layer that it keeps to in any lane.
    LayerMask layerMask = 0;
    const Data::SfxClipSO* sfxDead = nullptr;
    Ref<Animator> anim;
    /// Holds its figure and shadow, and sets them up or down the path by its lane.
    Ref<SceneObject> laneShift;
    /// Missing on one that does not walk.
    Ref<MoveableObject> moveableObject;

    bool isStunned = false, isKnockback = false;

    /// Readies one that has just been placed: its lane, its stats, and its health for the stage.
    void SetStat(const Data::CharacterStat& stat);
    float GetTotalDamage() const override;
    /// Seconds between two attacks.
    float GetAttackCooldown() const { return characterStats.attackCooldown * (multAttackCooldown + 1); }
    /// Its health, or the multiplier of any other stat.
    float GetStat(StatType statType) const;

    HitableObject* GetTarget() const { return target ? target->Get<HitableObject>() : nullptr; }
    Animator& GetAnimator() const { return *anim; }
    MoveableObject* GetMoveableObject() const { return moveableObject.Get(); }
    const std::vector<Ref<SpriteRenderer>>& GetSpriteRenderer() const { return allRenderers; }
    float GetWeight() const { return weight; }
    bool IsFlying() const { return flying; }

    // Each of these replaces one of its own kind that is still under way.
    void ApplyKnockback(float duration);
    void ApplyStun(float duration);
    void ApplyAirborne(float duration);

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

protected:
    Tween GetHitEffect() override;
    void DeadState() override;
    virtual void HandleAttack();
    virtual void AnimMove();
    virtual void AnimAttack();
    /// The nearest of the other side in range.
    SceneObject* FindNearestFoe() const;

    Ref<IAttackEnemy> attack;
    float attackTimer = 0;

private:
    bool IsHelpless() const { return isStunned || isKnockback; }
    void SetLayer();
    Routine Knockback(float duration);
    Routine Stun(float duration);
    Routine Airborne(float duration);

    bool flying = false;
    /// The physics layer of its lane, which a knockback takes it off.
    int originalLayer = 0;
    RoutineHandle knockbackRoutine, stunRoutine, airborneRoutine;
    /// The height that it was tossed from.
    float tossedFrom = 0;
};

}  // namespace Brindlecove::Gameplay
