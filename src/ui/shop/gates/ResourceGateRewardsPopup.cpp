/*
 * Adds up the rolls by material, reserves a card for each material with a total, then deals those
 * cards in the order of kMaterials.
 */
#include "ui/shop/gates/ResourceGateRewardsPopup.h"

namespace Brindlecove::UI {

Routine ResourceGateRewardsPopup::Show(std::vector<ResourceRoll> rolls) {
    std::map<InventoryKey, int> totals;
    // Negative amounts count as nothing, so 3, -1 and 2 make 5.
    for (const ResourceRoll& roll : rolls) totals[roll.Key] += std::max(roll.Amount, 0);
    const bool hasSeal = std::ranges::any_of(kSealKeys, [&](InventoryKey seal) { return totals[seal] > 0; });
    SetParticleColors(hasSeal);

    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < kMaterials.size(); ++i) {
        // Looking up a material that was not rolled yields 0, which skips its card.
        if (totals[kMaterials[i]] == 0) continue;
        cards.at(i)->SetQuantityText(fmt::format("{}x", totals[kMaterials[i]]));
        Reserve(*cards[i]);
        shown.push_back(i);
    }

    co_await PlayAnimation();
    for (const std::size_t i : shown) {
        const bool isPrize = IsSeal(kMaterials[i]);
        cards[i]->PlayAura((isPrize ? sealsAura : normalAura).aura);
        co_await Deal(cards[i], isPrize);
    }
    OfferClose();
}

}  // namespace Brindlecove::UI
