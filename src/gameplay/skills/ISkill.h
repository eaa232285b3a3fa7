#pragma once

namespace Brindlecove::Gameplay {

class Players;

/// What a unit does for Chi. It is paid for at its button, and cast when the unit's skill animation gets there.
class ISkill {
public:
    virtual ~ISkill() = default;

    virtual void UseSkill() = 0;
    /// Readies a cast when its button is pressed. False when there is nothing for the skill to be cast at: the press
    /// then does nothing, and costs nothing.
    virtual bool TakeAim() { return true; }
    /// Once, when the unit is created.
    virtual void SetPlayer(Players& player) = 0;
};

}  // namespace Brindlecove::Gameplay
