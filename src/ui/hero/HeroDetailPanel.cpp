/*
 * Fits the shared upgrade panel to one equipment slot. ShowDetail must set currentSlot before
 * Refresh, which reads level, value and price through the overrides below. Title, name and picture
 * are set only here, as levelling changes none of them.
 */
#include "ui/hero/HeroDetailPanel.h"

#include "ui/hero/Gear.h"

namespace Brindlecove::UI {

void HeroDetailPanel::ShowDetail(SlotType slot) {
    static constexpr std::array kTitles{"Weapon", "Skill", "Head", "Body"};
    currentSlot = slot;
    titleText->SetText(kTitles.at(EnumIndex(slot)));
    nameText->SetText(GearName(slot, Worn(slot).Rarity));
    gear.Show(slot, Worn(slot).Rarity);
    attributeLabelText->SetText(GearStatName(slot));
    descriptionText->SetText(Data::Config::Get().slotStats.GetEntry(slot).Description);
    Refresh();
    Open();
}

int HeroDetailPanel::Level() const { return Worn(currentSlot).Level; }

// Keeps the worn rarity and varies the level alone.
float HeroDetailPanel::ValueAt(int level) const { return GearStat(currentSlot, {Worn(currentSlot).Rarity, level}); }

void HeroDetailPanel::Raise(int levels) { Managers::HeroManager::Instance().LevelUp(currentSlot, levels); }

}  // namespace Brindlecove::UI
