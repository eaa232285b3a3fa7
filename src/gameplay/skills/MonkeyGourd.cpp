/*
 * Looks up the rarity in the gourd slot each time the object is enabled, so a later throw shows a
 * changed gourd.
 */
#include "gameplay/skills/MonkeyGourd.h"

#include "data/Config.h"
#include "managers/HeroManager.h"

namespace Brindlecove::Gameplay {

void MonkeyGourd::OnEnabled() {
    const Rarity rarity = Managers::HeroManager::Instance().Data().Slot(SlotType::Gourd).Rarity;
    spriteRenderer->SetSprite(Data::Config::Get().heroDisplay.GetIcon(SlotType::Gourd, rarity));
}

}  // namespace Brindlecove::Gameplay
