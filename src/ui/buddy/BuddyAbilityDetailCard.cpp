/*
 * Fills one milestone card, putting the bonus value, coloured and with its unit, into the
 * configured description.
 */
#include "ui/buddy/BuddyAbilityDetailCard.h"

#include "data/Config.h"

namespace Brindlecove::UI {

namespace {

constexpr std::string_view kValueColor = "#2D8FC8", kPlaceOfValue = "{0}";

}  // namespace

void BuddyAbilityDetailCard::Setup(const Data::LevelBonus& bonus, int currentBuddyLevel) {
    const auto entry = Data::Config::Get().abilityConfig.Get(bonus.effects.bonusType);
    // Two decimals at most: 0.126 becomes 0.13, and the format below writes 5.0 as 5.
    const double value = std::round(bonus.effects.value * 100.0) / 100;
    std::string description = entry.DescriptionTemplate;
    // A template without the placeholder is shown as it is.
    if (const auto at = description.find(kPlaceOfValue); at != std::string::npos)
        description.replace(at, kPlaceOfValue.size(),
                            fmt::format("<color={}>{:g}{}</color>", kValueColor, value, entry.Unit));

    iconImage->SetSprite(entry.Icon);
    levelText->SetText(fmt::format("Lvl. {}", bonus.level));
    descriptionText->SetText(description);
    // The lock lifts on reaching the level itself: at level 10, a level 10 bonus is open.
    overlay->SetActive(currentBuddyLevel < bonus.level);
}

}  // namespace Brindlecove::UI
