#pragma once

#include <functional>
#include <vector>

#include "data/GlobalEnum.h"
#include "data/Record.h"

namespace Brindlecove::Persistence {
class SaveUnit;
}

namespace Brindlecove::UI {

/// What a level-up in the lobby costs. It may be several currencies at once, and is paid whole or not at all.
struct UpgradePrice {
    struct Part {
        InventoryKey currency;
        int amount;
    };

    /// In the order in which they are spent.
    std::vector<Part> parts;

    // The step up from a level.

    /// The slot's designs, then white jade.
    static UpgradePrice OfSlot(SlotType slot, int level);
    static UpgradePrice OfPouch(int level);
    /// Gems, the buddy's seal, then scrolls.
    static UpgradePrice OfBuddy(BuddyId buddy, int level);

    bool IsAffordable() const;
    /// Answers whether it was paid.
    bool Pay(const Persistence::SaveUnit& purchase) const;
};

/// Some levels in a row, and what they cost together.
struct LevelRun {
    int count = 0;
    UpgradePrice total;
};

/// As many levels from `level` on as the balances cover: at most `most`, and none past the highest that a save keeps.
LevelRun AffordableLevels(int level, const std::function<UpgradePrice(int level)>& priceAt,
                          int most = Data::kMaxStoredLevel);

}  // namespace Brindlecove::UI
