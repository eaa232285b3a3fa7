/*
 * Puts the sprites of the worn gear on the hero's body parts, at first for all slots and then for
 * each one that changes.
 */
#include "ui/hero/HeroModelPreview.h"

#include "ui/hero/Gear.h"

namespace Brindlecove::UI {

void HeroModelPreview::OnEnabled() {
    // The answer is ignored here, so merely opening the screen plays no flourish.
    for (SlotType slot : kEnumValues<SlotType>) Dress(slot);
    Managers::HeroManager::Instance().OnSlotChanged.Listen(*this, [this](SlotType slot, const Data::HeroSlotData&) {
        if (Dress(slot)) flourish->Play();
    });
}

// The Gourd has no part on the model. Sprites are compared, not gear, so a change of level alone
// is no new look.
bool HeroModelPreview::Dress(SlotType slot) {
    if (slot == SlotType::Gourd) return false;
    SpriteRenderer& part = *(slot == SlotType::Rod     ? rodRenderer
                             : slot == SlotType::Crown ? crownRenderer
                                                       : bodyRenderer);
    const Sprite before = part.GetSprite();
    part.SetSprite(Data::Config::Get().heroModel.GetSprite(slot, Worn(slot).Rarity));
    return part.GetSprite() != before;
}

}  // namespace Brindlecove::UI
