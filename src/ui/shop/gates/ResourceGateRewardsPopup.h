#pragma once

#include "managers/ShopManager.h"
#include "ui/shop/gates/GateReveal.h"

namespace Brindlecove::UI {

/// The resource gate's reveal: a card for each material that came, with its total. Seals are the prizes.
class ResourceGateRewardsPopup : public GateReveal {
public:
    using ResourceRoll = Managers::ShopManager::ResourceReward;

    /// What the six cards stand for.
    static constexpr std::array kMaterials{InventoryKey::Scroll,         InventoryKey::WhiteJade,
                                           InventoryKey::SealFortitude,  InventoryKey::SealJoy,
                                           InventoryKey::SealCreativity, InventoryKey::SealPeace};
    static bool IsSeal(InventoryKey key) { return std::ranges::count(kSealKeys, key) > 0; }

    AuraColor normalAura{}, sealsAura{};

    Routine Show(std::vector<ResourceRoll> rolls);
    void SetParticleColors(bool hasSeal) { Tint(hasSeal ? sealsAura : normalAura); }
};

}  // namespace Brindlecove::UI
