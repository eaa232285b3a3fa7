#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/BuddyGameplayData.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brindlecove::Gameplay {

/// The face of one offer in the evolution choice.
struct OptionEvoAbility {
    Ref<Label> textName, textDesc;
    Ref<Image> iconImageAbility;
};

/// Whose choice is open. The fight goes on meanwhile, so the buddy may fall, and the pool hand its figure to another.
struct EvolvingBuddy {
    /// Ends when it leaves the field.
    Lifetime::Token fielded;
    BuddyId id{};
    /// Where its saved entry is, and what that held when the choice opened.
    std::optional<int> slot;
    int atkLevel = 0;
    std::vector<Data::EvoChoice> held;
};

/// The panel on which an evolving buddy is offered a stat boost and an ability.
struct AllEvoProp {
    std::array<OptionEvoAbility, 2> optionEvoAbilities;
    Ref<SceneObject> panelBonusAbilityEvo;
    Ref<Image> portrait;
    /// The evolutions that the buddy already holds. Each is shown and hidden with its parent.
    std::vector<Ref<Image>> equipStatusImages;
    /// The offers on display, which the next roll avoids. None before the first.
    std::optional<Data::EvoChoice> bonusEvo1, bonusEvo2;
    std::optional<EvolvingBuddy> evolving;
};

}  // namespace Brindlecove::Gameplay
