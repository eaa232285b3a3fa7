#pragma once

namespace Brindlecove::Gameplay {

class Players;

/// A unit's plain attack. Its pace is that of the weapon's animation.
class IAttack {
public:
    virtual ~IAttack() = default;

    virtual void Attack() = 0;
    virtual void SetPlayer(Players& owner) = 0;
};

}  // namespace Brindlecove::Gameplay
