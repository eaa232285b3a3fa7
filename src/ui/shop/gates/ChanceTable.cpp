#include "ui/shop/gates/ChanceTable.h"

namespace Brindlecove::UI {

void ChanceTable::OnEnabled() {
    prevButton->OnClick.Listen(*this, &ChanceTable::OnPrev);
    nextButton->OnClick.Listen(*this, &ChanceTable::OnNext);
}

void ChanceTable::Show(int startLevel) {
    TurnTo(startLevel);
    Object().SetActive(true);
}

void ChanceTable::TurnTo(int level) {
    currentPage = std::clamp(level, 1, maxLevel);
    levelLabel->SetText(fmt::format("Lv. {}", currentPage));
    prevButton->interactable = currentPage > 1;
    nextButton->interactable = currentPage < maxLevel;
    RefreshPage(currentPage);
}

std::string ChanceTable::PercentText(double percent, int decimals) {
    const double steps = std::pow(10, decimals);
    return fmt::format("{:g}%", std::round(percent * steps) / steps);
}

}  // namespace Brindlecove::UI
