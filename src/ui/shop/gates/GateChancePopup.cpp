/*
 * Fills the odds table for the equipment gate from its config.
 */
#include "ui/shop/gates/GateChancePopup.h"

#include "data/Config.h"
#include "managers/ShopManager.h"

namespace Brindlecove::UI {

using namespace Data;

GateChancePopup::GateChancePopup() : ChanceTable(Config::Get().gate.maxLevel) {}

void GateChancePopup::Show(int startLevel) {
    ChanceTable::Show(startLevel > 0 ? startLevel : Managers::ShopManager::Instance().Data().gateLevel);
}

void GateChancePopup::RefreshPage(int level) {
    const GateConfigSO& gate = Config::Get().gate;
    // A rarity that the level does not list reads as 0 here, and its row shows "0%".
    std::map<Rarity, double> percents;
    // Levels count from 1 and the list from 0. A rarity at 10 percent and a slot at 25 give 10 *
    // 25 / 100, or "2.5%".
    for (const auto& chance : gate.levelChances[level - 1].rarityChances) percents[chance.rarity] = chance.percent;
    for (const RarityRow& row : rows)
        for (std::size_t i = 0; i < row.typePercents.size(); ++i)
            row.typePercents[i]->SetText(PercentText(percents[row.rarity] * gate.typeChances[i].percent / 100, 2));
}

}  // namespace Brindlecove::UI
