#pragma once

#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// The Boss tab. Its listing shows the guardian, the wounds that it bears and its bounty; its setup is where a party is
/// hired for the fight, which costs a key.
class GuardianUI : public Component {
public:
    static constexpr int kKeyCost = 1;

    Ref<SceneObject> listingPanel, setupPanel;
    /// Where the battle's Chi upgrade and its side buttons stand while this screen shows.
    Ref<SceneObject> chiParent, offersParent;
    Ref<Label> rewardScroll, rewardSeal, damageProgress, title, keyLabel;
    /// What a win will leave, told before the fight.
    Ref<Label> pouchHint;
    Ref<Image> damageFill;
    Ref<Button> play;
    /// One for each guardian of the cycle.
    std::vector<Ref<SceneObject>> icons;

    void OnFirstFrame() override;

    void HandleTabSelected(MenuTab tab);
    void RefreshViews();
    void BackToListing();
    void ChooseGuardian();
    void StartBoss();

private:
    Routine RefreshOnceLoaded();
    /// After a guardian run, straight back to the setup while a key is left.
    void BackFromFight();
    void ShowSetup(bool shown);
};

}  // namespace Brindlecove::UI
