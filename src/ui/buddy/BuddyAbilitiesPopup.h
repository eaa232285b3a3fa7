#pragma once

#include "ui/buddy/BuddyAbilityDetailCard.h"
#include "ui/buddy/BuddySummary.h"
#include "ui/common/CostView.h"
#include "ui/common/Dialog.h"
#include "ui/common/Flourish.h"

namespace Brindlecove::UI {

/// A close look at a buddy: what its next level brings and costs, and the milestones on its way.
class BuddyAbilitiesPopup : public Dialog {
public:
    BuddySummary summary;
    Ref<Label> hpNextText, atkNextText;
    std::vector<Ref<BuddyAbilityDetailCard>> abilityCards;
    Ref<CostView> gemCost, sealCost, scrollCost;
    Ref<Button> levelUpButton;
    Ref<SceneObject> notEnoughText;
    Ref<Flourish> flourish;

    void Show(BuddyId id);
    void OnLevelUpButtonPressed();

private:
    void ShowMilestones(int level);
    void ShowPrice(int level);

    BuddyId currentId = BuddyId::None;
};

}  // namespace Brindlecove::UI
