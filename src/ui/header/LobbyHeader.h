#pragma once

#include <map>
#include <vector>

#include "data/GlobalEnum.h"
#include "engine/Engine.h"
#include "engine/ui/Widgets.h"

namespace Brindlecove::UI {

/// The counters along the top of the lobby. Each tab shows the currencies that are spent on it.
class LobbyHeader : public Component {
public:
    /// The button `Header.<Currency>`, which keeps its own amount up to date.
    struct Counter {
        Ref<Button> button;
        Ref<Image> icon;
        Ref<Label> amount;
    };

    std::map<InventoryKey, Counter> counters;
    /// From left to right.
    std::map<MenuTab, std::vector<InventoryKey>> currenciesOfTab;
    Event<InventoryKey> OnCounterPressed;

    void ShowCountersOf(MenuTab tab);
};

}  // namespace Brindlecove::UI
