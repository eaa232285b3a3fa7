#pragma once

#include "data/CharacterConfig.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// One of a buddy's milestones: what it gains at that level, under a lock until it gets there.
class BuddyAbilityDetailCard : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> levelText, descriptionText;
    Ref<SceneObject> overlay;

    void Setup(const Data::LevelBonus& bonus, int currentBuddyLevel);
};

}  // namespace Brindlecove::UI
