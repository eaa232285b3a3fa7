#pragma once

#include "data/ShopConfig.h"
#include "engine/ui/Widgets.h"
#include "ui/shop/NotEnoughGemPopUp.h"
#include "ui/shop/gates/GateReveal.h"

namespace Brindlecove::UI {

/// What the two gates on the Specials page have in common: a level with its progress, buttons to summon, and a reveal.
/// The shop manager takes the gems and rolls the dice; a gate only shows what came of it.
class GateScreen : public Component {
public:
    Ref<Label> levelText, progressText;
    Ref<Image> progressBar;
    Ref<Button> summon1xButton, summon10xButton;
    Ref<NotEnoughGemPopUp> notEnoughGemsPopUp;

    void OnEnabled() override;
    /// The goods are already the player's, so a reveal that is cut short just goes away.
    void OnDisabled() override { EndReveal(); }

    virtual void UpdateGateUI(int level, int summonCount);
    void HandleNotEnoughGems(int requiredGems) { notEnoughGemsPopUp->ShowPopUp(requiredGems); }

protected:
    explicit GateScreen(const Data::GateTerms& gateConfig) : gateConfig(gateConfig) {}

    void BeginReveal(GateReveal& popup, Routine show);

private:
    void EndReveal();

    const Data::GateTerms& gateConfig;
    Ref<GateReveal> reveal;
};

}  // namespace Brindlecove::UI
