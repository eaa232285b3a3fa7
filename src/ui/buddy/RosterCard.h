#pragma once

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// A buddy's portrait with its level, or a dark shape and a question mark while it has yet to join.
class RosterCard : public Component {
public:
    BuddyId buddy = BuddyId::None;
    Ref<Image> buddyIcon;
    Ref<Label> levelText;
    Ref<SceneObject> unlockedLook, lockedLook;

    void Refresh();
    void SetLevel(int level);
    void SetLockedStatus(bool locked, Sprite lockedIcon, Sprite unlockedIcon);

    void OnEnabled() override;
};

}  // namespace Brindlecove::UI
