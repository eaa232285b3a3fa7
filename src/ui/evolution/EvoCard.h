#pragma once

#include <string>

#include "data/EvolutionConfig.h"

namespace Brindlecove::UI {

/// The stat boost that a choice names; null for an ability, and outside the tables.
const Data::BonusEvo* GetEvo(const Data::EvoChoice& evo);
/// The ability that a choice names; null for a stat boost. An index that its buddy lacks is also logged.
const Data::BuddyAbility* GetBuddyEvo(const Data::EvoChoice& evo);

/// An evolution of either kind as the player sees it, on offer and in the viewer.
struct EvoCard {
    Engine::Sprite icon;
    std::string name, description;

    /// Blank, with an error logged, for a choice that names nothing.
    static EvoCard Of(const Data::EvoChoice& evo);
};

}  // namespace Brindlecove::UI
