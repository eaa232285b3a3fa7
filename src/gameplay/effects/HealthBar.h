#pragma once

#include "gameplay/units/HitableObject.h"

namespace Brindlecove::Engine {
class Image;
class Label;
}  // namespace Brindlecove::Engine

namespace Brindlecove::Gameplay {

/// The bar that hangs over something that has been hurt, in its side's colour.
class HealthBar : public Component {
public:
    Ref<Image> healthBar;
    /// Only the big bar has one.
    Ref<Label> textHealth;
    Color playerColor = kWhite, enemyColor = kWhite;

    HitableObject* Owner() const { return owner.Get(); }
    void AssignOwner(HitableObject& newOwner) { owner = newOwner; }
    void ClearOwner() { owner = nullptr; }
    void SetHealth(float health, float maxHealth, HitableObject& hitableObject);

    void OnDisabled() override;

private:
    Ref<HitableObject> owner;
};

}  // namespace Brindlecove::Gameplay
