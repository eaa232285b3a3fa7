#pragma once

#include <array>

#include "ui/shop/gates/GateReveal.h"

namespace Brindlecove::UI {

/// The equipment gate's reveal: a card for each piece, all in the light of the rarest.
class GateRewardsPopup : public GateReveal {
public:
    /// For Mythical, for Calestial, and for the rest.
    std::array<AuraColor, 3> auraColors{};

    Routine Show(std::vector<Data::HeroItem> rewards);
    void SetParticleColors(Rarity rarity) { Tint(ColorsOf(rarity)); }

private:
    const AuraColor& ColorsOf(Rarity rarity) const;
};

}  // namespace Brindlecove::UI
