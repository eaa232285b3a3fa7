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
    Ref<Label> textDesc;
    Ref<Image> iconImageAbility;
};

/// The panel on which an evolving buddy is offered a stat boost and an ability.
struct AllEvoProp {
    std::array<OptionEvoAbility, 2> optionEvoAbilities;
    Ref<SceneObject> panelBonusAbilityEvo;
    /// The evolutions that the buddy already holds. Each is shown and hidden with its parent.
    std::vector<Ref<Image>> equipStatusImages;
    /// The offers on display, which the next roll avoids. None before the first.
    std::optional<Data::EvoChoice> bonusEvo1, bonusEvo2;
};

}  // namespace Brindlecove::Gameplay
