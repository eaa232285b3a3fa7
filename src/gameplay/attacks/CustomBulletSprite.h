#pragma once

#include "gameplay/attacks/Bullet.h"
#include "gameplay/units/Players.h"

namespace Brindlecove::Gameplay {

/// Gives a buddy's shot the looks of its shooter's tier.
class CustomBulletSprite : public Component {
public:
    void OnEnabled() override {
        Object().Get<Bullet>()->OnBulletShoot.Listen(*this, [this] {
            if (const Players* shooter = Object().Get<Bullet>()->GetPlayer())
                Object().Get<SpriteRenderer>()->SetSprite(shooter->ShotSprite());
        });
    }
};

}  // namespace Brindlecove::Gameplay
