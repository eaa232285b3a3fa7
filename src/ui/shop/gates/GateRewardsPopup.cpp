/*
 * Tints the popup for the best rarity dealt, fills and reserves the cards before the first wait,
 * then deals them one by one and offers to close.
 */
#include "ui/shop/gates/GateRewardsPopup.h"

namespace Brindlecove::UI {

// Taken by value, because the coroutine still reads the list after its waits, when the caller's
// may be gone.
Routine GateRewardsPopup::Show(std::vector<Data::HeroItem> rewards) {
    Rarity highest = Rarity::Common;
    for (const auto& item : rewards) highest = std::max(highest, item.Rarity);
    SetParticleColors(highest);

    // Items beyond the last card still count towards the tint.
    const std::size_t shown = std::min(rewards.size(), cards.size());
    for (std::size_t i = 0; i < shown; ++i) {
        cards[i]->Setup(rewards[i]);
        Reserve(*cards[i]);
    }

    co_await PlayAnimation();
    blinkParticle->Play();
    glowParticle->Play();
    for (std::size_t i = 0; i < shown; ++i) {
        const bool isPrize = rewards[i].Rarity >= Rarity::Calestial;
        if (isPrize) cards[i]->PlayAura(ColorsOf(rewards[i].Rarity).aura);
        co_await Deal(cards[i], isPrize);
    }
    OfferClose();
}

const GateReveal::AuraColor& GateRewardsPopup::ColorsOf(Rarity rarity) const {
    return auraColors[rarity == Rarity::Mythical ? 0 : rarity == Rarity::Calestial ? 1 : 2];
}

}  // namespace Brindlecove::UI
