#pragma once

#include "data/AudioAssets.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace Brindlecove::Gameplay {

/// One rain of the Rooster's feathers. Every feather that hits deals the whole damage.
class RoosterSkill : public Component {
public:
    /// How far above its target a rain begins.
    static constexpr float kHeight = 20;

    struct Rain {
        float radius = 2, speed = 1;
        bool isPiercing = false;
    };

    Ref<ParticleSystem> roosterParticleSystem;
    const Data::SfxClipSO* roosterSFX = nullptr;

    void StartRain(const Rain& rain, float featherDamage);

    void OnEnabled() override { roosterParticleSystem->OnCollision.Listen(*this, &RoosterSkill::Hit); }

private:
    void Hit(SceneObject& other) const;

    float damage = 0;
};

}  // namespace Brindlecove::Gameplay
