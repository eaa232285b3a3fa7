#pragma once

#include "engine/Engine.h"

namespace Brindlecove::Gameplay {

class HealthBar;
class Players;
class ShadowPounce;

/// The health of anything that can be hit: the hero, a buddy, an enemy, a camp or the guardian. Every number of damage
/// passes through here. It shows that number, keeps a bar above its object once it has been hurt, and sees to its
/// death.
class HitableObject : public Component {
public:
    enum class Side { Player, Enemy };

    Side side = Side::Player;
    /// A killing blow leaves it below 0.
    float health = 1, maxHealth = 1;
    /// The part of incoming damage that is removed; below 0 it adds damage.
    float reduction = 0;
    Vec2 healthBarOffset{};
    bool isEnemyCamp = false, isBoss = false;

    /// After a direct hit; not for poison.
    Event<> OnHit;
    /// Once in a life, just before the object is switched off.
    Event<> OnDeath;

    /// A direct hit. The attacker, if there is one, steals life from it.
    void GetDamage(float damage, bool isCrit = false, Players* attacker = nullptr);
    /// A tick of poison, which even a unit in mid-cast suffers. A kill counts for the skill, if that is still there.
    void GetPoisonDamage(float damage, ShadowPounce* shadowPounce);
    /// Heals, or harms without ever killing.
    void AdjustHealth(float point);
    void Dead();

    /// Full health of that amount.
    void SetHealth(float value);
    /// In the next frame, that much health less old wounds, which always leave something to fight for.
    Routine SetupHealth(int fullHealth, int initialDamage);

    bool IsAlive() const { return health > 0 && !IsGone(); }
    /// Rounded to a whole number.
    float GetHealth() const;
    float GetMaxHealth() const { return maxHealth; }
    float GetReduction() const { return reduction; }
    void SetReduction(float value) { reduction = value; }
    bool GetIsGuardian() const { return isBoss; }
    /// The middle of its body, which is where shots are aimed; its position is between its feet.
    Vec2 Center() const { return Body().Center(); }
    static Vec2 CenterOf(const SceneObject& target) {
        const auto* hitable = target.Get<HitableObject>();
        return hitable ? hitable->Center() : target.Position();
    }

    HealthBar* GetHealthBar() const { return healthBar.Get(); }
    void RefreshHealthBar();
    void ResetHealthBar();

    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void ShowNumber(float amount, Vec2 offset, float scale, Color color) const;
    void ShowImpact() const;
    bool IsGone() const { return dying || !Object().IsActive(); }
    bool HoldsBar() const;
    Rect Body() const;

    Ref<HealthBar> healthBar;
    bool dying = false, healthWasSet = false;
};

using Side = HitableObject::Side;

}  // namespace Brindlecove::Gameplay
