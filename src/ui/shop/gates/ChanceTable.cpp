/*
 * Turns the pages of an odds popup, while subclasses fill each page through RefreshPage.
 */
#include "ui/shop/gates/ChanceTable.h"
#include "ui/common/LobbyText.h"

namespace Brindlecove::UI {

void ChanceTable::OnEnabled() {
    prevButton->OnClick.Listen(*this, &ChanceTable::OnPrev);
    nextButton->OnClick.Listen(*this, &ChanceTable::OnNext);
}

void ChanceTable::Show(int startLevel) {
    TurnTo(startLevel);
    Open();
}

void ChanceTable::TurnTo(int level) {
    // Levels start at 1, so 0 opens page 1. The clamp needs `maxLevel` to be at least 1.
    currentPage = std::clamp(level, 1, maxLevel);
    levelLabel->SetText(LevelText(currentPage));
    prevButton->interactable = currentPage > 1;
    nextButton->interactable = currentPage < maxLevel;
    RefreshPage(currentPage);
}

std::string ChanceTable::PercentText(double percent, int decimals) {
    // For one decimal, 12.46 becomes 124.6, rounds to 125 and prints as "12.5%".
    const double steps = std::pow(10, decimals);
    return fmt::format("{:g}%", std::round(percent * steps) / steps);
}

}  // namespace Brindlecove::UI
