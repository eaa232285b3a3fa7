#pragma once

#include "ui/buddy/BuddyAbilitiesPopup.h"
#include "ui/buddy/BuddyCardView.h"
#include "ui/buddy/UnlockedAtDisplay.h"

namespace Brindlecove::UI {

/// The Buddy tab: the cards of all eight, and the one that is selected standing in the meadow.
class BuddyDisplayManager : public Component {
public:
    /// By `BuddyId`.
    std::vector<Ref<BuddyCardView>> buddyCards;
    BuddySummary summary;
    Ref<BuddyAbilitiesPopup> buddyAbilitiesPopup;
    Ref<UnlockedAtDisplay> unlockedDisplayPopup;

    void SelectCard(int index);
    void ShowBuddyAbilitiesPopUp();
    void UpdateBuddyStatAfterLevelUp();
    void RefreshAllOnChangeNavBar(MenuTab tab);

    void OnEnabled() override;
    void OnFirstFrame() override { SelectCard(0); }

private:
    void RefreshAllLevels();
    void RefreshUpgradeArrows();

    int currentSelected = -1;
};

}  // namespace Brindlecove::UI
