/*
 * Carries the buying of levels for panels that supply their own level, value, price and way to
 * raise it. Refresh and Buy both ask Affordable, so the buttons and the purchase follow the same
 * reckoning.
 */
#include "ui/hero/UpgradePanel.h"

#include "managers/AudioManager.h"
#include "persistence/SaveLoadSystem.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void UpgradePanel::Refresh() {
    const int level = Level();
    levelText->SetText(std::to_string(level));
    currentValueText->SetText(StatText(ValueAt(level)));
    nextValueText->SetText(StatText(ValueAt(level + 1)));
    const UpgradePrice price = PriceAt(level);
    // Each price must have at least as many parts as there are cost views.
    for (std::size_t i = 0; i < costs.size(); ++i) costs[i]->Show(price.parts[i]);
    levelUpButton->interactable = maxLevelUpButton->interactable = Affordable(1).count > 0;
}

LevelRun UpgradePanel::Affordable(int most) const {
    return AffordableLevels(Level(), std::bind_front(&UpgradePanel::PriceAt, this), most);
}

void UpgradePanel::Buy(int most, AudioKey sound) {
    if (!IsOpen()) return;
    const LevelRun run = Affordable(most);
    {
        // Payment and new levels share one save unit, which closes before the redraw. If nothing
        // is affordable or the payment fails, Raise is not reached.
        const Persistence::SaveUnit purchase;
        if (run.count == 0 || !run.total.Pay(purchase)) return;
        Raise(run.count);
    }
    Refresh();
    flourish->Play();
    Managers::AudioManager::Instance().PlaySFX(sound);
}

}  // namespace Brindlecove::UI
