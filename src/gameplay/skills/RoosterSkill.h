#pragma once

#include "data/AudioAssets.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Gameplay {

/// One rain of the Rooster's feathers. Every feather that hits deals the whole damage.
class RoosterSkill : public Component {
public:
    /// How far above its target a rain begins.
    static constexpr float kHeight = 20;

    Ref<ParticleSystem> roosterParticleSystem;
    const Data::SfxClipSO* roosterSFX = nullptr;

    /// Arms the rain for the Rooster that called it down.
    void SetPlayer(const Players& rooster, float radius, float speed, bool isPiercing, float featherDamage);

    void OnEnabled() override { roosterParticleSystem->OnCollision.Listen(*this, &RoosterSkill::Hit); }

private:
    void Hit(SceneObject& other) const;

    Side side = Side::Player;
    float damage = 0;
};

}  // namespace Brindlecove::Gameplay
