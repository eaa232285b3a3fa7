/*
 * Dresses a card for one item: the frame follows its rarity, the icon both slot and rarity.
 */
#include "ui/shop/gates/GateRewardCard.h"

#include "data/Config.h"

namespace Brindlecove::UI {

void GateRewardCard::Setup(const Data::HeroItem& item) {
    const Data::Config& config = Data::Config::Get();
    // The item must have a slot, as the name and the icon are both looked up by it.
    const SlotType slot = item.Slot().value();
    nameText->SetText(fmt::format("{} {}", EnumName(item.Rarity), config.slotStats.GetEntry(slot).DisplayName));
    frameImage->SetSprite(config.heroDisplay.GetPanel(item.Rarity));
    iconImage->SetSprite(config.heroDisplay.GetIcon(slot, item.Rarity));
}

void GateRewardCard::PlayAura(Color color) {
    auraParticle->color = WithAlpha(color, auraParticle->Alpha());
    auraParticle->Play();
}

}  // namespace Brindlecove::UI
