#pragma once

#include "ui/buddy/RosterCard.h"

namespace Brindlecove::UI {

class BuddyDisplayManager;

/// A buddy's card on the Buddy tab. It glows while selected, and wears an arrow while its next level is affordable.
class BuddyCardView : public RosterCard {
public:
    Ref<SceneObject> glowObject, upArrow;
    Ref<BuddyDisplayManager> buddyDisplayManager;

    int CardIndex() const { return EnumIndex(buddy); }
    void OnSelect();
    void SetSelected(bool selected) { glowObject->SetActive(selected); }
    void SetUpgradeArrow(bool show) { upArrow->SetActive(show); }
};

}  // namespace Brindlecove::UI
