#pragma once

#include "engine/Engine.h"
#include "gameplay/skills/ISkill.h"

namespace Brindlecove::Gameplay {

/// The Monkey King's skill: he tosses his gourd a step ahead, and three clones spring from it.
class MonkeySkill : public Component, public ISkill {
public:
    void SetPlayer(Players& hero) override;
    void UseSkill() override;

private:
    Ref<Players> players;
};

}  // namespace Brindlecove::Gameplay
