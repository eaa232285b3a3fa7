#pragma once

#include "engine/particles/ParticleSystem.h"
#include "gameplay/skills/Venom.h"

namespace Brindlecove::Gameplay {

/// The Snake's mist. It hits every enemy as it rises, and until it has cleared it marks all who come: they attack more
/// slowly for a while, and take more damage for the rest of their lives.
class PoisonDart : public Component {
public:
    Side side = Side::Player;
    /// Real seconds for which it stays thick.
    float duration = 10;
    bool extra50PercentDamageToEnemy = false;
    /// The banks of mist. They keep to the view, since the mist reaches wherever the fight goes.
    Ref<ParticleSystem> particleSystem;

    void StartToxicMist(float damageIn);
    void EndMist() { Object().SetActive(false); }
    float GetDurationSkill() const { return duration; }
    static float GetAttackCooldownBuff() { return Venom::Strength(); }

    void OnLateFrame() override;

private:
    Routine Mark();
    Routine Linger();

    Venom venom;
};

}  // namespace Brindlecove::Gameplay
