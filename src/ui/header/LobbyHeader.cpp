/*
 * Shows the counters listed for a tab and hides the rest.
 */
#include "ui/header/LobbyHeader.h"

namespace Brindlecove::UI {

// A tab without an entry gets an empty list, which hides every counter. Each listed currency must
// have a counter, or `at` throws.
void LobbyHeader::ShowCountersOf(MenuTab tab) {
    const std::vector<InventoryKey>& shown = currenciesOfTab[tab];
    for (const auto& [key, counter] : counters) counter.button->Object().SetActive(std::ranges::count(shown, key) > 0);
    for (std::size_t i = 0; i < shown.size(); ++i) counters.at(shown[i]).button->Object().SetSiblingIndex(i);
}

}  // namespace Brindlecove::UI
